#include "numbertools/ui/product_rows.h"

#include <QPainter>

#include "platform/screen_scale.h"

namespace velmora {

ProductRowDelegate::ProductRowDelegate(RowSource source, QFont bold, QObject* parent)
    : GradientRowDelegate(kProductGradientStart, kProductGradientEnd, parent),
      source_(std::move(source)),
      bold_(std::move(bold)) {}

void ProductRowDelegate::paintTexts(QPainter& painter, const QRect& inner,
                                    const QStyleOptionViewItem& option, int index) const {
  const ProductRowText row = source_(index);
  painter.setFont(bold_);
  painter.drawText(inner, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, row.unitPrice);
  // A long name stops short of the unit price instead of running under it.
  const QFontMetrics metrics(option.font);
  const int textWidth =
      std::max(inner.width() - QFontMetrics(bold_).horizontalAdvance(row.unitPrice) - ScaleX(6), 0);
  painter.setFont(option.font);
  const int line = metrics.height();
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
  painter.drawText(QRect(inner.left(), inner.top(), textWidth, line), flags,
                   metrics.elidedText(row.name, Qt::ElideRight, textWidth));
  painter.drawText(QRect(inner.left(), inner.top() + line, textWidth, line), flags,
                   metrics.elidedText(row.priceForQuantity, Qt::ElideRight, textWidth));
}

}  // namespace velmora
