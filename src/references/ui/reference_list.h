#pragma once

#include "platform/list_page.h"

namespace velmora {

struct ScreenContext;

// Dialog 122: the reference topics in alphabetical order, each row with the program icon and
// carrying its topic number; "Digital display standards" (kTopicListStart) is selected at
// opening. OK opens the selected topic over the list (International dialing codes when none is
// selected); "Done" closes the list.
class ReferenceList : public ListPage {
  Q_OBJECT

 public:
  explicit ReferenceList(ScreenContext& context);

 protected:
  void fillList(EdgeListView& list) override;
  void layoutColumns(EdgeListView& list, int width) override;
  void command(int id) override;

 private:
  void openTopic(int topic);

  ScreenContext& context_;
};

}  // namespace velmora
