#include "numbertools/ui/product_rows.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "platform/gradient_fill.h"
#include "platform/screen_scale.h"

namespace velmora {

ProductRowDelegate::ProductRowDelegate(RowSource source, QFont bold, QObject* parent)
    : QStyledItemDelegate(parent), source_(std::move(source)), bold_(std::move(bold)) {}

void ProductRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  const ProductRowText row = source_(index.row());
  painter->save();
  if (option.state & QStyle::State_Selected) {
    painter->fillRect(option.rect, option.palette.color(QPalette::Highlight));
    painter->setPen(option.palette.color(QPalette::HighlightedText));
  } else {
    FillGradient(*painter, option.rect, kProductGradientStart, kProductGradientEnd,
                 GradientDirection::Vertical);
    painter->setPen(option.palette.color(QPalette::Text));
  }
  const QRect inner = option.rect.adjusted(ScaleX(1), ScaleY(1), -ScaleX(1), -ScaleY(1));
  painter->setFont(bold_);
  painter->drawText(inner, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, row.unitPrice);
  // A long name stops short of the unit price instead of running under it.
  const QFontMetrics metrics(option.font);
  const int textWidth =
      std::max(inner.width() - QFontMetrics(bold_).horizontalAdvance(row.unitPrice) - ScaleX(6), 0);
  painter->setFont(option.font);
  const int line = metrics.height();
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
  painter->drawText(QRect(inner.left(), inner.top(), textWidth, line), flags,
                    metrics.elidedText(row.name, Qt::ElideRight, textWidth));
  painter->drawText(QRect(inner.left(), inner.top() + line, textWidth, line), flags,
                    metrics.elidedText(row.priceForQuantity, Qt::ElideRight, textWidth));
  painter->restore();
}

QSize ProductRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  // As tall as a system icon, which leaves room for the two lines of text.
  const int icon = QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
  const int text = 2 * QFontMetrics(option.font).height() + 2 * ScaleY(1);
  return {option.rect.width(), std::max(icon, text)};
}

}  // namespace velmora
