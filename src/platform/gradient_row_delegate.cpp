#include "platform/gradient_row_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "platform/gradient_fill.h"
#include "platform/screen_scale.h"

namespace velmora {

GradientRowDelegate::GradientRowDelegate(QColor start, QColor end, QObject* parent)
    : QStyledItemDelegate(parent), start_(start), end_(end) {}

void GradientRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  painter->save();
  if (option.state & QStyle::State_Selected) {
    painter->fillRect(option.rect, option.palette.color(QPalette::Highlight));
    painter->setPen(option.palette.color(QPalette::HighlightedText));
  } else {
    FillGradient(*painter, option.rect, start_, end_, GradientDirection::Vertical);
    painter->setPen(option.palette.color(QPalette::Text));
  }
  const QRect inner = option.rect.adjusted(ScaleX(1), ScaleY(1), -ScaleX(1), -ScaleY(1));
  paintTexts(*painter, inner, option, index.row());
  painter->restore();
}

QSize GradientRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  // As tall as a system icon, which leaves room for the two lines of text.
  const int icon = QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
  const int text = 2 * QFontMetrics(option.font).height() + 2 * ScaleY(1);
  return {option.rect.width(), std::max(icon, text)};
}

}  // namespace velmora
