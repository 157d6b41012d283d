#pragma once

#include "platform/full_screen_dialog.h"

class QLineEdit;

namespace velmora {

class EdgeListView;

// Dialog 133: a box and, as it is typed in, the units its text matches, best first, each as
// "unit — category". Enter, "Done" or a click on a row ends it with IDOK and that unit (the first
// row's when none is selected; a beep and no end when there is none); "Cancel", Escape or Back
// with IDCANCEL. Up and Down in the box move through the rows.
class FindUnitPage : public FullScreenDialog {
  Q_OBJECT

 public:
  FindUnitPage();

  int chosenCategory() const { return category_; }
  int chosenUnit() const { return unit_; }
  QLineEdit* textBox() const;
  EdgeListView* list() const;

 protected:
  void initDialog() override;
  void command(int id) override;
  void message(int id) override;
  void clientResized() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fillList(const QString& text);
  void pick(int row);

  int category_ = -1;
  int unit_ = -1;
};

}  // namespace velmora
