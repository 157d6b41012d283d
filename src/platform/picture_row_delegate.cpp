#include "platform/picture_row_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTreeWidget>

#include "platform/list_helpers.h"
#include "platform/picture_library.h"
#include "platform/screen_scale.h"

namespace velmora {

namespace {

int RowHeight() {
  const int large = QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
  return std::max(large, PictureRowDelegate::kPictureSize) + 2 * ScaleY(1);
}

}  // namespace

PictureRowDelegate::PictureRowDelegate(const PictureLibrary& library,
                                       std::function<PictureRow(std::uint32_t)> rowOf,
                                       QTreeWidget* list)
    : QStyledItemDelegate(list), list_(*list), library_(library), rowOf_(std::move(rowOf)) {}

void PictureRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  const PictureRow row = rowOf_(ListItemData(list_, index.row()));
  const bool selected = option.state & QStyle::State_Selected;
  painter->save();
  QRect rect = option.rect;
  painter->fillRect(rect, selected ? option.palette.highlight() : QBrush(Qt::white));
  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.rect = rect;
    focus.backgroundColor = selected ? option.palette.highlight().color() : QColor(Qt::white);
    const QWidget* widget = option.widget;
    (widget ? widget->style() : QApplication::style())
        ->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
  }
  rect.adjust(ScaleX(1), ScaleY(1), -ScaleX(1), -ScaleY(1));
  const qreal ratio = painter->device()->devicePixelRatioF();
  const QPixmap main = library_.Picture(row.mainPicture, kPictureSize, ratio);
  if (!main.isNull()) painter->drawPixmap(rect.topLeft(), main);
  rect.setLeft(rect.left() + ScaleX(2) + kPictureSize);
  const QPixmap second = library_.Picture(row.secondPicture, kPictureSize, ratio);
  if (!second.isNull()) painter->drawPixmap(rect.topLeft(), second);
  rect.setLeft(rect.left() + ScaleX(2) + kPictureSize);
  painter->setPen(selected ? option.palette.highlightedText().color() : QColor(Qt::black));
  painter->setFont(option.font);
  // Without TextDontClip the text is cut at the rectangle, its last lines at the bottom edge.
  painter->drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, row.text);
  painter->restore();
}

QSize PictureRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
  return {QStyledItemDelegate::sizeHint(option, index).width(), RowHeight()};
}

}  // namespace velmora
