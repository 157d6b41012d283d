#pragma once

#include <QFont>
#include <QSet>
#include <QStyledItemDelegate>
#include <optional>

class QAbstractItemView;

namespace velmora {

// The item delegate of the program's lists and trees: rows as tall as the font needs for every
// character the rows hold. A font's ascent and descent leave out some glyphs, such as the ring of
// a capital Å, which the row would cut off; the rows grow by what the tallest of them reaches
// beyond, above and below alike, since the text is centred in its row. The characters are
// collected as rows come in and forgotten when the list is emptied.
class GlyphFitDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  // Becomes the item delegate of `view`, which owns it.
  explicit GlyphFitDelegate(QAbstractItemView& view);

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  void noteRows(const QModelIndex& parent, int first, int last);
  void noteText(const QString& text);
  int overhang(const QFont& font) const;

  QAbstractItemView& view_;
  QSet<char32_t> characters_;
  mutable std::optional<int> overhang_;  // for measuredFont_
  mutable QFont measuredFont_;
};

}  // namespace velmora
