#include "currency/ui/currency_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "currency/ui/currency_picker.h"
#include "platform/full_screen_dialog.h"
#include "platform/page_stack.h"
#include "platform/screen_scale.h"
#include "resources/frame_numbers.h"

namespace velmora {

CurrencyBox::CurrencyBox(CurrencyListMode mode, const Folders& folders, QWidget* parent)
    : QWidget(parent), mode_(mode), folders_(folders) {
  setObjectName(QStringLiteral("MONEYCODE823759"));
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::ArrowCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setProperty(kWantsEnterProperty, true);
}

void CurrencyBox::setText(const QString& text) {
  const QString before = text_;
  text_ = text;
  update();
  NotifyValueChanged(*this, before);
}

void CurrencyBox::choose() {
  FullScreenDialog* page = FullScreenDialog::PageOf(this);
  if (!page) return;
  CurrencyPicker picker(folders_, mode_, text_);
  picker.execOver(*page);
  setText(picker.code());
  setFocus();
  page->postMessage(kMsgCurrencyBox);
}

void CurrencyBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    choose();
    return;
  }
  QWidget::keyPressEvent(event);
}

// A click opens the picker as Enter does; releasing outside the box takes the click back.
void CurrencyBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    choose();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

void CurrencyBox::resizeEvent(QResizeEvent* event) {
  textRight_ = width() - 2 - ScaleX(14);
  QWidget::resizeEvent(event);
}

void CurrencyBox::focusInEvent(QFocusEvent* event) {
  update();
  QWidget::focusInEvent(event);
}

void CurrencyBox::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

void CurrencyBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor window = palette().color(QPalette::Base);
  const QColor text = palette().color(QPalette::Text);
  painter.fillRect(rect(), window);
  if (hasFocus()) {
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(window);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  const QRect inner = rect().adjusted(1, 1, -1, -1);
  const int stripWidth = ScaleX(14);
  const QRect strip(inner.right() + 1 - stripWidth, inner.top(), stripWidth, inner.height());
  painter.fillRect(strip, window);

  const int arrowWidth = ScaleX(3);
  const int arrowHeight = ScaleY(6);
  const int x = strip.left() + (strip.width() - arrowWidth) / 2;
  const int y = strip.top() + (strip.height() - arrowHeight) / 2;
  QPainterPath arrow;
  arrow.moveTo(x, y);
  arrow.lineTo(x, y + arrowHeight);
  arrow.lineTo(x + arrowWidth, y + arrowHeight / 2);
  arrow.closeSubpath();
  // Qt has no window-frame colour; Dark is the one its styles draw frames with.
  painter.setPen(QPen(palette().color(QPalette::Dark), 1));
  painter.setBrush(palette().color(QPalette::WindowText));
  painter.drawPath(arrow);

  painter.setPen(text);
  painter.setFont(font());
  const QRect textRect(ScaleX(2), 0, std::max(textRight_ - ScaleX(2), 0), height());
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
}

}  // namespace velmora
