#pragma once

#include <QFont>
#include <QString>

#include "platform/amount_row_delegate.h"

namespace velmora {

// What one row of the price comparison shows.
struct ProductRowText {
  QString name;
  QString priceForQuantity;  // "3.49 for 12.00"
  QString unitPrice;         // bold at the right

  // The row as the shared delegate draws it.
  operator AmountRowText() const { return {name, priceForQuantity, unitPrice}; }
};

// The unit price keeps its bold font and its whole width; a long name or price for quantity is
// elided short of it instead of running under it.
AmountRowLayout ProductRowLayout(const AmountRowText& row, const QRect& inner, const QFont& font,
                                 const QFont& bold);

// Blue rows.
inline const AmountRowLook kProductRowLook{QColor(72, 194, 255), QColor(234, 249, 255),
                                           ProductRowLayout};

}  // namespace velmora
