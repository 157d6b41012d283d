#pragma once

#include "platform/list_page.h"

namespace velmora {

// Dialog 122: the 19 categories in alphabetical order, each row carrying its category number.
// "Done" (or OK) sets chosenCategory() to the selected row's number; otherwise it keeps the
// starting category.
class CategoryPicker : public ListPage {
  Q_OBJECT

 public:
  explicit CategoryPicker(int startCategory);

  int chosenCategory() const { return chosen_; }

 protected:
  void fillList(EdgeListView& list) override;
  void layoutColumns(EdgeListView& list, int width) override;
  bool pick(int row) override;

 private:
  int chosen_;
};

}  // namespace velmora
