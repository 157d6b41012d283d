#pragma once

#include "platform/full_screen_dialog.h"

namespace velmora {

class EdgeListView;

// A page made of one list view (control 1018) filling its client area. It fills the list when it
// opens, keeps the list's current row in view through every change of shape and, on "Done" or
// OK, hands the selected row (-1 for none) to pick().
class ListPage : public FullScreenDialog {
  Q_OBJECT

 public:
  EdgeListView* list() const;

 protected:
  ListPage(int templateId, int menuBarId);

  // Sets up the columns, fills the rows and selects the starting one.
  virtual void fillList(EdgeListView& list) = 0;
  // Column widths for a list `width` pixels wide (its frame included).
  virtual void layoutColumns(EdgeListView& list, int width) = 0;
  // Takes the chosen row; false keeps the page open.
  virtual bool pick(int row);

  void initDialog() override;
  void command(int id) override;
  void clientResized() override;

 private:
  int menuBarId_;
};

}  // namespace velmora
