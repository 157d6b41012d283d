#include "platform/spin_list_box.h"

#include <QApplication>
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
  setCurrent(-1);
  items_.clear();
  descriptions_.clear();
  update();
}

void SpinListBox::AddString(std::u16string_view text) {
  items_.append(ToQString(text));
  update();
}

void SpinListBox::SetCurSel(int index) {
  setCurrent(index >= 0 && index < count() ? index : -1);
}

bool SpinListBox::setCurrent(int index) {
  if (index == current_) return false;
  const QString before = currentText();
  current_ = index;
  update();
  NotifyValueChanged(*this, before);
  return true;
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
  if (setCurrent(next)) emit selectionChanged(current_);
}

void SpinListBox::choose(int index) {
  if (items_.isEmpty()) return;
  if (setCurrent(std::clamp(index, 0, count() - 1))) emit selectionChanged(current_);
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
    case Qt::Key_Home:
      choose(0);
      return;
    case Qt::Key_End:
      choose(count() - 1);
      return;
    default:
      if (const QString text = event->text();
          !text.isEmpty() && text.at(0).isPrint() &&
          !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        typeAhead(text);
        return;
      }
      QFrame::keyPressEvent(event);
  }
}

void SpinListBox::typeAhead(const QString& typed) {
  if (!typedAt_.isValid() || typedAt_.elapsed() > QApplication::keyboardInputInterval()) {
    typed_.clear();
  }
  typedAt_.start();
  typed_ += typed;
  if (items_.isEmpty()) return;
  // The same letter again goes on through the strings starting with it; a longer text first
  // tries the string shown.
  const bool sameLetter = typed_.count(typed_.at(0)) == typed_.size();
  const QString prefix = sameLetter ? typed_.left(1) : typed_;
  const int start = sameLetter ? current_ + 1 : std::max(current_, 0);
  for (int k = 0; k < count(); ++k) {
    const int index = (start + k) % count();
    if (items_[index].startsWith(prefix, Qt::CaseInsensitive)) {
      choose(index);
      return;
    }
  }
}

// One step per notch of a wheel (120 units); a touchpad's small movements add up to notches.
void SpinListBox::wheelEvent(QWheelEvent* event) {
  constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;
  wheelRest_ += event->angleDelta().y();
  while (wheelRest_ >= kNotch || wheelRest_ <= -kNotch) {
    const int up = wheelRest_ > 0 ? 1 : -1;
    wheelRest_ -= up * kNotch;
    step(-up);
  }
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
