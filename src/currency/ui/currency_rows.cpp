#include "currency/ui/currency_rows.h"

#include "platform/qt_text.h"
#include "platform/screen_scale.h"
#include "resources/currency_resources.h"
#include "resources/string_table.h"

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

QString CurrencyRowReading(const CurrencyRowText& row, const QString& name) {
  const QString currency = name.isEmpty() ? row.code : name;
  // A row without a rate has no amount, and "no rate" in place of the rate.
  if (row.amount.isEmpty()) {
    return ToQString(LoadResourceString(kStrRowReadingNoRate)).arg(currency, row.factor);
  }
  return ToQString(LoadResourceString(kStrRowReading)).arg(currency, row.factor, row.amount);
}

AmountRowLayout CurrencyRowLayout(const AmountRowText& row, const QRect& inner, const QFont& font,
                                  const QFont& bold) {
  const QFontMetrics metrics(font);
  const int left =
      std::max(metrics.horizontalAdvance(row.first), metrics.horizontalAdvance(row.second));
  const QRect amountArea = inner.adjusted(left + ScaleX(6), 0, 0, 0);
  return {row.first, row.second, inner.width(), amountArea,
          FitAmount(bold, row.amount, amountArea.width())};
}

}  // namespace velmora
