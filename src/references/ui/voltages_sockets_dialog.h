#pragma once

#include "references/ui/picture_library.h"
#include "references/ui/topic_page.h"

namespace velmora {

struct ScreenContext;

// Topic 9: two views chosen in the spinner, the voltages and socket types of VoltPlugs.dat by
// country in a shaded table, and the thirteen socket types with their pictures from wPlugs.rcc.
// Switching only shows one list and hides the other, and always selects the table's first row.
class VoltagesSocketsDialog : public TopicPage {
  Q_OBJECT

 public:
  explicit VoltagesSocketsDialog(ScreenContext& context);

 protected:
  void fillTopic() override;
  void showEntry(int entry) override;
  void clientResized() override;

 private:
  ScreenContext& context_;
  const PictureLibrary pictures_;  // loaded with the dialog, released with it
};

}  // namespace velmora
