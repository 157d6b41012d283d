#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>

#include "platform/gradient_row_delegate.h"

namespace velmora {

// What one product row shows.
struct ProductRowText {
  QString name;
  QString priceForQuantity;  // "3.49 for 12.00"
  QString unitPrice;         // bold at the right
};

inline const QColor kProductGradientStart(72, 194, 255);  // bottom band
inline const QColor kProductGradientEnd(234, 249, 255);   // top

// Draws the rows of the price comparison: a blue gradient (the highlight colour when
// selected), name and price for quantity at the top left, the unit price bold at the right.
// The texts are asked for at every paint.
class ProductRowDelegate : public GradientRowDelegate {
 public:
  using RowSource = std::function<ProductRowText(int row)>;

  ProductRowDelegate(RowSource source, QFont bold, QObject* parent);

 protected:
  void paintTexts(QPainter& painter, const QRect& inner, const QStyleOptionViewItem& option,
                  int row) const override;

 private:
  RowSource source_;
  QFont bold_;
};

}  // namespace velmora
