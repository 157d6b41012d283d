#pragma once

#include "references/care_labels.h"
#include "references/ui/picture_library.h"
#include "references/ui/topic_page.h"

namespace velmora {

struct ScreenContext;

// Topic 5: the care symbols of wLabels.dat, all of them or one group as the spinner chooses, one
// row per symbol with its pictures from wLabels.rcc and its meaning, drawn by the dialog.
class CareLabelsDialog : public TopicPage {
  Q_OBJECT

 public:
  explicit CareLabelsDialog(ScreenContext& context);

 protected:
  void fillTopic() override;
  void showEntry(int entry) override;
  void clientResized() override;

 private:
  ScreenContext& context_;
  const PictureLibrary pictures_;  // loaded with the dialog, released with it
  CareLabelSet labels_;
};

}  // namespace velmora
