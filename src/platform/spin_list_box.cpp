#include "platform/spin_list_box.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWheelEvent>

#include "platform/qt_text.h"

namespace velmora {

SpinListBox::SpinListBox(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setFocusPolicy(Qt::StrongFocus);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

void SpinListBox::ResetContent() {
  items_.clear();
  current_ = -1;
  update();
}

void SpinListBox::AddString(std::u16string_view text) {
  items_.append(ToQString(text));
  update();
}

void SpinListBox::SetCurSel(int index) {
  current_ = index >= 0 && index < count() ? index : -1;
  update();
}

QString SpinListBox::text(int index) const {
  return index >= 0 && index < count() ? items_[index] : QString();
}

void SpinListBox::step(int delta) {
  if (items_.isEmpty()) return;
  int next = current_ < 0 ? (delta > 0 ? 0 : count() - 1) : current_ + delta;
  if (hasSpinner()) {
    next = ((next % count()) + count()) % count();
  } else {
    next = std::clamp(next, 0, count() - 1);
  }
  if (next == current_) return;
  current_ = next;
  update();
  emit selectionChanged(current_);
}

void SpinListBox::attachSpinner() {
  if (spinner_) return;
  spinner_ = new QWidget(this);
  auto* layout = new QHBoxLayout(spinner_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  const auto addButton = [&](Qt::ArrowType arrow, int delta) {
    auto* button = new QToolButton(spinner_);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    connect(button, &QToolButton::clicked, this, [this, delta] { step(delta); });
    layout->addWidget(button);
  };
  addButton(Qt::LeftArrow, -1);
  addButton(Qt::RightArrow, 1);
  placeSpinner();
  spinner_->show();
}

QSize SpinListBox::sizeHint() const {
  return {fontMetrics().averageCharWidth() * 12, fontMetrics().height() + 2 * frameWidth() + 4};
}

void SpinListBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  QRect area = contentsRect().adjusted(3, 0, -3, 0);
  if (spinner_) area.setRight(spinner_->x() - 2);
  if (hasFocus()) {
    const QRect mark = area.adjusted(-2, 1, 2, -1);
    painter.fillRect(mark, palette().highlight());
    painter.setPen(palette().highlightedText().color());
  } else {
    painter.setPen(palette().text().color());
  }
  // The box shows one line; laying out more of a long text would only stall the painting.
  constexpr int kShownLength = 512;
  painter.drawText(area, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   currentText().left(kShownLength));
}

void SpinListBox::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      step(-1);
      return;
    case Qt::Key_Down:
    case Qt::Key_Right:
      step(1);
      return;
    default:
      QFrame::keyPressEvent(event);
  }
}

void SpinListBox::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (delta != 0) step(delta > 0 ? -1 : 1);
  event->accept();
}

void SpinListBox::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  placeSpinner();
}

void SpinListBox::placeSpinner() {
  if (!spinner_) return;
  const QRect inner = contentsRect();
  const int side = inner.height();
  spinner_->setGeometry(inner.right() + 1 - 2 * side, inner.top(), 2 * side, side);
}

}  // namespace velmora
