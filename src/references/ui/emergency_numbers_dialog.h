#pragma once

#include "references/ui/topic_page.h"

namespace velmora {

struct ScreenContext;

// Topic 2: the emergency numbers of EmerNums.dat as a tree of regions, countries and services,
// below the red "Worldwide" numbers. "About" shows the disclaimer; OK does not close it.
class EmergencyNumbersDialog : public TopicPage {
  Q_OBJECT

 public:
  explicit EmergencyNumbersDialog(ScreenContext& context);

 protected:
  void fillTopic() override;
  void command(int id) override;

 private:
  ScreenContext& context_;
};

}  // namespace velmora
