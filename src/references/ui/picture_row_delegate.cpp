#include "references/ui/picture_row_delegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QTreeWidget>

#include "platform/list_helpers.h"
#include "platform/screen_scale.h"
#include "platform/surface_colours.h"
#include "references/ui/picture_library.h"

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
  const QColor ground = option.palette.color(selected ? QPalette::Highlight : QPalette::Base);
  painter->fillRect(rect, ground);
  const QColor ink = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
  // The pictures are black line drawings; on a dark ground they turn white.
  const QColor lines = TextColourFor(ground, Qt::black);
  if (option.state & QStyle::State_HasFocus) {
    // A dotted rectangle in the text's colour, as the handheld draws a focus rectangle; the
    // desktop styles would show theirs only after keyboard moves.
    painter->setPen(QPen(ink, 1, Qt::DotLine));
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
  }
  rect.adjust(ScaleX(1), ScaleY(1), -ScaleX(1), -ScaleY(1));
  const qreal ratio = painter->device()->devicePixelRatioF();
  const QPixmap main = library_.Picture(row.mainPicture, kPictureSize, ratio, lines);
  if (!main.isNull()) painter->drawPixmap(rect.topLeft(), main);
  rect.setLeft(rect.left() + ScaleX(2) + kPictureSize);
  const QPixmap second = library_.Picture(row.secondPicture, kPictureSize, ratio, lines);
  if (!second.isNull()) painter->drawPixmap(rect.topLeft(), second);
  rect.setLeft(rect.left() + ScaleX(2) + kPictureSize);
  painter->setPen(ink);
  painter->setFont(option.font);
  // Only whole lines: drawText cuts the text at the rectangle, so a line that would show only its
  // top half is left out with the rest.
  const int lineHeight = QFontMetrics(option.font).lineSpacing();
  rect.setHeight(std::max(rect.height() / lineHeight, 1) * lineHeight);
  painter->drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, row.text);
  painter->restore();
}

QSize PictureRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
  return {QStyledItemDelegate::sizeHint(option, index).width(), RowHeight()};
}

void MakePictureList(QTreeWidget& list, const PictureLibrary& library,
                     std::function<PictureRow(std::uint32_t)> rowOf) {
  list.header()->hide();
  list.setColumnCount(1);
  list.setItemDelegate(new PictureRowDelegate(library, std::move(rowOf), &list));
}

}  // namespace velmora
