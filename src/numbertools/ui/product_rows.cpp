#include "numbertools/ui/product_rows.h"

#include "platform/screen_scale.h"

namespace velmora {

AmountRowLayout ProductRowLayout(const AmountRowText& row, const QRect& inner, const QFont& font,
                                 const QFont& bold) {
  const QFontMetrics metrics(font);
  const int textWidth =
      std::max(inner.width() - QFontMetrics(bold).horizontalAdvance(row.amount) - ScaleX(6), 0);
  return {metrics.elidedText(row.first, Qt::ElideRight, textWidth),
          metrics.elidedText(row.second, Qt::ElideRight, textWidth), textWidth, inner,
          FittedAmount{bold, row.amount}};
}

}  // namespace velmora
