#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QStringList>

#include "engine/list_box_sink.h"
#include "platform/accessibility.h"

class QToolButton;

namespace velmora {

// A one-line list box: shows its selected string only and steps through its strings with the
// arrow keys and the mouse wheel; Home and End go to the first and the last string. Typing
// letters chooses the next string that starts with them, as desktop lists do (the same letter
// again goes on to the next string with that letter). With a
// spinner attached (AttachSpinner) it gets small step buttons at its right and stepping wraps
// around at both ends. Screen readers read it as a spin box whose value is the string shown.
class SpinListBox : public QFrame, public ListBoxSink, public AccessibleValue {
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
  // The user's choice of string `index` (clamped to the list). Emits selectionChanged on a change.
  void choose(int index);
  void attachSpinner();
  bool hasSpinner() const { return spinner_ != nullptr; }
  QWidget* spinner() const { return spinner_; }
  QSize sizeHint() const override;

  // What each string stands for, said by screen readers after it; empty for none.
  void setDescriptions(QStringList descriptions) { descriptions_ = std::move(descriptions); }

  QString accessibleValue() const override { return currentText(); }
  QAccessible::Role accessibleRole() const override { return QAccessible::SpinBox; }
  QString accessibleValueDescription() const override { return descriptions_.value(current_); }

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
  // Typed text: chooses the next string that starts with what was typed lately.
  void typeAhead(const QString& typed);
  // Selects `index` (-1 for none) and tells screen readers; true when the selection changed.
  bool setCurrent(int index);

  QStringList items_;
  QStringList descriptions_;
  int current_ = -1;
  int wheelRest_ = 0;  // wheel movement short of a whole step
  QWidget* spinner_ = nullptr;
  QString typed_;          // typed lately, within the keyboard input interval
  QElapsedTimer typedAt_;  // since the last typed key
};

}  // namespace velmora
