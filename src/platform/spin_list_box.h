#pragma once

#include <QFrame>
#include <QStringList>

#include "engine/list_box_sink.h"

class QToolButton;

namespace velmora {

// A one-line list box: shows its selected string only and steps through its strings with the
// arrow keys. With a spinner attached (AttachSpinner) it gets small step buttons at its right
// and stepping wraps around at both ends.
class SpinListBox : public QFrame, public ListBoxSink {
  Q_OBJECT

 public:
  explicit SpinListBox(QWidget* parent = nullptr);

  void ResetContent() override;
  void AddString(std::u16string_view text) override;
  void SetCurSel(int index) override;

  int currentIndex() const { return current_; }  // -1 without selection
  int count() const { return static_cast<int>(items_.size()); }
  QString text(int index) const;
  QString currentText() const { return text(current_); }

  // One step; wraps when a spinner is attached. Emits selectionChanged on a change.
  void step(int delta);
  void attachSpinner();
  bool hasSpinner() const { return spinner_ != nullptr; }
  QWidget* spinner() const { return spinner_; }
  QSize sizeHint() const override;

 signals:
  // The user changed the selection (not SetCurSel).
  void selectionChanged(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeSpinner();

  QStringList items_;
  int current_ = -1;
  QWidget* spinner_ = nullptr;
};

}  // namespace velmora
