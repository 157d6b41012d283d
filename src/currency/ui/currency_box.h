#pragma once

#include <QWidget>

#include "currency/ui/currency_list_mode.h"
#include "platform/accessibility.h"

namespace velmora {

struct Folders;

// Control 1020: shows the source currency's code with an arrow at its right. Enter on it, or a
// click, opens the currency picker (see choose); the picked code becomes the text and the page
// is told with message 1302. The box takes Enter itself, so the page gets no OK command for it.
// Screen readers read it as a combo box whose value is the code.
class CurrencyBox : public QWidget, public AccessibleValue {
  Q_OBJECT

 public:
  // The picker reads its list from `folders`, which must outlive the box.
  CurrencyBox(CurrencyListMode mode, const Folders& folders, QWidget* parent);

  QString text() const { return text_; }
  void setText(const QString& text);
  CurrencyListMode mode() const { return mode_; }
  int textRight() const { return textRight_; }

  // Opens the picker with the current code, takes its answer and posts 1302 to the page.
  void choose();

  QString accessibleValue() const override { return text_; }
  QAccessible::Role accessibleRole() const override { return QAccessible::ComboBox; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  CurrencyListMode mode_;
  const Folders& folders_;
  QString text_;
  int textRight_ = 0;
};

}  // namespace velmora
