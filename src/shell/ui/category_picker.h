#pragma once

#include "platform/full_screen_dialog.h"

namespace velmora {

// Dialog 122: the 19 categories in alphabetical order, each row carrying its category number.
// "Done" (or OK) sets chosenCategory() to the selected row's number; otherwise it keeps the
// starting category.
class CategoryPicker : public FullScreenDialog {
  Q_OBJECT

 public:
  explicit CategoryPicker(int startCategory);

  int chosenCategory() const { return chosen_; }

 protected:
  void initDialog() override;
  void command(int id) override;
  void clientResized() override;

 private:
  int chosen_;
};

}  // namespace velmora
