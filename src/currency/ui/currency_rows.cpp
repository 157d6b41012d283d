#include "currency/ui/currency_rows.h"

#include <QPainter>

#include "platform/screen_scale.h"

namespace velmora {

FittedAmount FitAmount(const QFont& bold, const QString& amount, int width) {
  const int natural = QFontMetrics(bold).horizontalAdvance(amount);
  if (natural <= width) return {bold, amount};
  QFont smaller = bold;
  const double scale =
      std::max(static_cast<double>(std::max(width, 0)) / natural, kSmallestAmountScale);
  if (bold.pixelSize() > 0) {
    smaller.setPixelSize(std::max(static_cast<int>(bold.pixelSize() * scale), 1));
  } else {
    smaller.setPointSizeF(bold.pointSizeF() * scale);
  }
  const QFontMetrics metrics(smaller);
  if (metrics.horizontalAdvance(amount) <= width) return {smaller, amount};
  return {smaller, metrics.elidedText(amount, Qt::ElideMiddle, std::max(width, 0))};
}

CurrencyRowDelegate::CurrencyRowDelegate(RowSource source, QFont bold, QObject* parent)
    : GradientRowDelegate(kRowGradientStart, kRowGradientEnd, parent),
      source_(std::move(source)),
      bold_(std::move(bold)) {}

void CurrencyRowDelegate::paintTexts(QPainter& painter, const QRect& inner,
                                     const QStyleOptionViewItem& option, int index) const {
  const CurrencyRowText row = source_(index);
  painter.setFont(option.font);
  const QFontMetrics metrics(option.font);
  const int line = metrics.height();
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
  painter.drawText(QRect(inner.left(), inner.top(), inner.width(), line), flags, row.code);
  painter.drawText(QRect(inner.left(), inner.top() + line, inner.width(), line), flags, row.factor);
  const int left =
      std::max(metrics.horizontalAdvance(row.code), metrics.horizontalAdvance(row.factor));
  const QRect amountArea = inner.adjusted(left + ScaleX(6), 0, 0, 0);
  const FittedAmount amount = FitAmount(bold_, row.amount, amountArea.width());
  painter.setFont(amount.font);
  painter.drawText(amountArea, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, amount.text);
}

}  // namespace velmora
