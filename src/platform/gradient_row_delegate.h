#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace velmora {

// Rows of two lines of text on a vertical gradient (the highlight colour when selected), as tall
// as a large icon. A subclass draws its texts inside the row's margins.
class GradientRowDelegate : public QStyledItemDelegate {
 public:
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const final;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const final;

 protected:
  // `start` is the colour of the bottom band, `end` of the top.
  GradientRowDelegate(QColor start, QColor end, QObject* parent);

  // The texts of `row` in `inner`, the row less its margins; the pen suits the row's state.
  virtual void paintTexts(QPainter& painter, const QRect& inner, const QStyleOptionViewItem& option,
                          int row) const = 0;

 private:
  QColor start_;
  QColor end_;
};

}  // namespace velmora
