#pragma once

#include <QTreeWidget>

namespace velmora {

// A tree view that joins its items with lines, the root items too, as the handheld's tree does:
// each item has a line from its parent's line to its text, and a parent's line runs on past its
// open branch to its next sibling. The lines take the palette's mid colour, so they show on a
// dark palette as on a light one; the style's expand buttons are drawn over them.
class BranchLinesTree : public QTreeWidget {
  Q_OBJECT

 public:
  explicit BranchLinesTree(QWidget* parent = nullptr);

 protected:
  void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
};

}  // namespace velmora
