#include "currency/ui/currency_rows.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "platform/gradient_fill.h"
#include "platform/screen_scale.h"

namespace velmora {

CurrencyRowDelegate::CurrencyRowDelegate(RowSource source, QFont bold, QObject* parent)
    : QStyledItemDelegate(parent), source_(std::move(source)), bold_(std::move(bold)) {}

void CurrencyRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  const CurrencyRowText row = source_(index.row());
  const bool selected = option.state & QStyle::State_Selected;
  painter->save();
  if (selected) {
    painter->fillRect(option.rect, option.palette.color(QPalette::Highlight));
    painter->setPen(option.palette.color(QPalette::HighlightedText));
  } else {
    FillGradient(*painter, option.rect, kRowGradientStart, kRowGradientEnd,
                 GradientDirection::Vertical);
    painter->setPen(option.palette.color(QPalette::Text));
  }
  const QRect inner = option.rect.adjusted(ScaleX(1), ScaleY(1), -ScaleX(1), -ScaleY(1));
  painter->setFont(option.font);
  const int line = QFontMetrics(option.font).height();
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
  painter->drawText(QRect(inner.left(), inner.top(), inner.width(), line), flags, row.code);
  painter->drawText(QRect(inner.left(), inner.top() + line, inner.width(), line), flags,
                    row.factor);
  painter->setFont(bold_);
  painter->drawText(inner, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, row.amount);
  painter->restore();
}

QSize CurrencyRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  // As tall as a system icon, which leaves room for the two lines of text.
  const int icon = QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
  const int text = 2 * QFontMetrics(option.font).height() + 2 * ScaleY(1);
  return {option.rect.width(), std::max(icon, text)};
}

}  // namespace velmora
