#include "platform/glyph_fit_delegate.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStringView>
#include <algorithm>

namespace velmora {

GlyphFitDelegate::GlyphFitDelegate(QAbstractItemView& view)
    : QStyledItemDelegate(&view), view_(view) {
  view.setItemDelegate(this);
  QAbstractItemModel* model = view.model();
  connect(model, &QAbstractItemModel::rowsInserted, this, &GlyphFitDelegate::noteRows);
  connect(model, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
            for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
              for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
                noteText(topLeft.siblingAtRow(row).siblingAtColumn(column).data().toString());
              }
            }
          });
  connect(model, &QAbstractItemModel::modelReset, this, [this] {
    characters_.clear();
    overhang_.reset();
  });
}

QSize GlyphFitDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  size.rheight() += 2 * overhang(option.font);
  return size;
}

// Rows come with their children (a tree's branch may be filled before it is inserted).
void GlyphFitDelegate::noteRows(const QModelIndex& parent, int first, int last) {
  const QAbstractItemModel* model = view_.model();
  for (int row = first; row <= last; ++row) {
    for (int column = 0; column < model->columnCount(parent); ++column) {
      noteText(model->index(row, column, parent).data().toString());
    }
    const QModelIndex child = model->index(row, 0, parent);
    if (model->rowCount(child) > 0) noteRows(child, 0, model->rowCount(child) - 1);
  }
}

void GlyphFitDelegate::noteText(const QString& text) {
  // A list whose delegate another one replaced needs the characters no more.
  if (view_.itemDelegate() != this) return;
  bool added = false;
  for (const char32_t c : QStringView(text).toUcs4()) {
    if (characters_.contains(c)) continue;
    characters_.insert(c);
    added = true;
  }
  if (!added) return;
  overhang_.reset();
  emit sizeHintChanged(QModelIndex());
}

int GlyphFitDelegate::overhang(const QFont& font) const {
  if (overhang_ && font == measuredFont_) return *overhang_;
  const QFontMetrics metrics(font);
  // The rows of the text's line lie from -ascent to descent - 1 about its baseline.
  int beyond = 0;
  for (const char32_t c : characters_) {
    QString glyph = QString::fromUcs4(&c, 1);
    // A combining mark is measured on a capital, where it stands highest.
    if (glyph.front().isMark()) glyph.prepend(u'A');
    const QRect ink = metrics.tightBoundingRect(glyph);
    if (ink.isEmpty()) continue;
    beyond =
        std::max({beyond, -metrics.ascent() - ink.top(), ink.bottom() - metrics.descent() + 1});
  }
  measuredFont_ = font;
  overhang_ = beyond;
  return beyond;
}

}  // namespace velmora
