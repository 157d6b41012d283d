#pragma once

#include "references/ui/topic_page.h"

namespace velmora {

struct ScreenContext;

// Topic 11: the eleven built-in clothing-size tables, chosen in the spinner. No row is selected
// when a table shows.
class ClothingSizesDialog : public TopicPage {
  Q_OBJECT

 public:
  explicit ClothingSizesDialog(ScreenContext& context);

 protected:
  void fillTopic() override;
  void showEntry(int entry) override;
};

}  // namespace velmora
