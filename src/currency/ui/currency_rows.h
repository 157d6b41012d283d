#pragma once

#include <QFont>
#include <QString>

#include "platform/amount_row_delegate.h"

namespace velmora {

// What one target row of the currency and euro screens shows.
struct CurrencyRowText {
  QString code;
  QString factor;  // six decimals
  QString amount;  // the converted amount, bold at the right

  // The row as the shared delegate draws it.
  operator AmountRowText() const { return {code, factor, amount}; }
};

// A row as screen readers read it: the currency's name (`name`, else its code), then its rate and
// amount, each said for what it is ("Canadian dollar, rate 1.442609, 1780.90").
QString CurrencyRowReading(const CurrencyRowText& row, const QString& name);

// The converted amount as a row draws it in `width` pixels: in the bold font when it fits, else
// in that font made smaller (down to kSmallestAmountScale of its size), else elided in the middle.
inline constexpr double kSmallestAmountScale = 0.6;
FittedAmount FitAmount(const QFont& bold, const QString& amount, int width);

// Code and factor keep their whole width; the amount fits itself into the rest (FitAmount), so it
// never covers them.
AmountRowLayout CurrencyRowLayout(const AmountRowText& row, const QRect& inner, const QFont& font,
                                  const QFont& bold);

// Green rows.
inline const AmountRowLook kCurrencyRowLook{QColor(196, 255, 198), QColor(236, 255, 236),
                                            CurrencyRowLayout};

}  // namespace velmora
