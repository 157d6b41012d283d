#include "platform/branch_lines_tree.h"

#include <QPainter>

namespace velmora {

namespace {

bool HasNextSibling(const QModelIndex& index) {
  return index.row() + 1 < index.model()->rowCount(index.parent());
}

}  // namespace

BranchLinesTree::BranchLinesTree(QWidget* parent) : QTreeWidget(parent) {
  setRootIsDecorated(true);
}

// `rect` holds one indentation step per level, the item's own at the right; the lines go over
// the row's background, and the expand button stands in a gap left around its middle.
void BranchLinesTree::drawBranches(QPainter* painter, const QRect& rect,
                                   const QModelIndex& index) const {
  QTreeWidget::drawBranches(painter, rect, index);
  const int step = indentation();
  if (step <= 0 || rect.width() < step) return;
  painter->save();
  painter->setPen(QPen(palette().color(QPalette::Mid), 0, Qt::DotLine));
  QRect cell(rect.right() + 1 - step, rect.top(), step, rect.height());
  const int x = cell.center().x();
  const int y = cell.center().y();
  const int gap = index.model()->hasChildren(index) ? step / 4 : 0;
  const bool firstOfAll = !index.parent().isValid() && index.row() == 0;
  if (!firstOfAll) painter->drawLine(x, cell.top(), x, y - gap);
  if (HasNextSibling(index)) painter->drawLine(x, y + gap, x, cell.bottom());
  painter->drawLine(x + gap, y, cell.right(), y);
  for (QModelIndex above = index.parent(); above.isValid(); above = above.parent()) {
    cell.translate(-step, 0);
    if (HasNextSibling(above)) {
      painter->drawLine(cell.center().x(), cell.top(), cell.center().x(), cell.bottom());
    }
  }
  painter->restore();
}

}  // namespace velmora
