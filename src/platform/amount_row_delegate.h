#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStyledItemDelegate>
#include <functional>

class QTreeWidgetItem;

namespace velmora {

// What one row shows: two texts at the top left, one under the other, and an amount at the right.
struct AmountRowText {
  QString first;
  QString second;
  QString amount;
};

// An amount as a row draws it: its font and its text, whole or cut.
struct FittedAmount {
  QFont font;
  QString text;
};

// Where a row's texts and amount go and what is drawn of them, as a fitting rule decides.
struct AmountRowLayout {
  QString first;
  QString second;
  int textWidth = 0;  // the texts' room, from the left of the row's inside; they are cut there
  QRect amountArea;   // the amount is drawn at its right, centred in height
  FittedAmount amount;
};

// How the texts and the amount of `row` share `inner`, the row less its margins; `font` is the
// texts' font, `bold` the amount's.
using AmountFitRule = AmountRowLayout (*)(const AmountRowText& row, const QRect& inner,
                                          const QFont& font, const QFont& bold);

// What sets one list's rows apart.
struct AmountRowLook {
  QColor gradientStart;  // the bottom band
  QColor gradientEnd;    // the top
  AmountFitRule fit;
};

// Rows of two lines of text and an amount in `bold` on a vertical gradient (the highlight colour
// when selected), as tall as a large icon. The texts are asked for at every paint, so a row
// follows what it shows.
class AmountRowDelegate : public QStyledItemDelegate {
 public:
  using RowSource = std::function<AmountRowText(int row)>;

  AmountRowDelegate(const AmountRowLook& look, RowSource source, QFont bold, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  AmountRowLook look_;
  RowSource source_;
  QFont bold_;
};

// Screen readers read a row the delegate draws as its two texts and its amount, in that order;
// the item itself holds no text.
void SetRowReading(QTreeWidgetItem& item, const AmountRowText& row);

}  // namespace velmora
