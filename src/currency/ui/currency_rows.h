#pragma once

#include <QFont>
#include <QString>
#include <functional>

#include "platform/gradient_row_delegate.h"

namespace velmora {

// What one target row shows.
struct CurrencyRowText {
  QString code;
  QString factor;  // six decimals
  QString amount;  // the converted amount, bold at the right
};

// The converted amount as a row draws it in `width` pixels: in the bold font when it fits, else
// in that font made smaller (down to kSmallestAmountScale of its size), else elided in the middle.
struct FittedAmount {
  QFont font;
  QString text;
};
inline constexpr double kSmallestAmountScale = 0.6;
FittedAmount FitAmount(const QFont& bold, const QString& amount, int width);

inline const QColor kRowGradientStart(196, 255, 198);  // bottom band
inline const QColor kRowGradientEnd(236, 255, 236);    // top

// Draws the target rows of the currency and euro screens: a green gradient (the highlight
// colour when selected), code and factor at the top left, the amount bold at the right, never
// over the code and the factor (see FitAmount). The texts are asked for at every paint, so they
// follow the typed amount.
class CurrencyRowDelegate : public GradientRowDelegate {
 public:
  using RowSource = std::function<CurrencyRowText(int row)>;

  CurrencyRowDelegate(RowSource source, QFont bold, QObject* parent);

 protected:
  void paintTexts(QPainter& painter, const QRect& inner, const QStyleOptionViewItem& option,
                  int row) const override;

 private:
  RowSource source_;
  QFont bold_;
};

}  // namespace velmora
