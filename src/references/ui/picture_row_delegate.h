#pragma once

#include <QString>
#include <QStyledItemDelegate>
#include <functional>

class QTreeWidget;

namespace velmora {

class PictureLibrary;

// What one row of a picture list shows: up to two pictures of a library and a text.
struct PictureRow {
  int mainPicture = 0;
  int secondPicture = 0;  // 0 for none
  QString text;
};

// Draws every row of a picture list itself: in the palette's base and text colours, or the
// highlight when selected, the pictures black or, on a dark ground, white; a focus
// rectangle on the focused row; inside a margin of one 96-dpi pixel the main picture at 32 x 32
// in the top left corner, the second picture (or its empty place) beside it, then the text
// wrapped at word boundaries and cut at the row's bottom edge. Rows are as high as a large icon
// with that margin. `rowOf` tells the row's content from its item value; a picture the library
// lacks is left out.
class PictureRowDelegate : public QStyledItemDelegate {
 public:
  PictureRowDelegate(const PictureLibrary& library, std::function<PictureRow(std::uint32_t)> rowOf,
                     QTreeWidget* list);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  static constexpr int kPictureSize = 32;

 private:
  const QTreeWidget& list_;
  const PictureLibrary& library_;
  std::function<PictureRow(std::uint32_t)> rowOf_;
};

// Makes `list` a list of picture rows with one column and no header.
void MakePictureList(QTreeWidget& list, const PictureLibrary& library,
                     std::function<PictureRow(std::uint32_t)> rowOf);

}  // namespace velmora
