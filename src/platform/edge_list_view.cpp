#include "platform/edge_list_view.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <algorithm>
#include <numeric>

#include "platform/full_screen_dialog.h"
#include "platform/glyph_fit_delegate.h"
#include "platform/qt_text.h"
#include "platform/screen_scale.h"
#include "platform/surface_colours.h"
#include "resources/frame_numbers.h"

namespace velmora {

namespace {

QString CellText(std::u16string_view text) {
  return ToQString(text.substr(0, kMaxCellLength));
}

}  // namespace

EdgeListView::EdgeListView(QWidget* parent) : QTreeWidget(parent) {
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setAllColumnsShowFocus(true);
  setColumnCount(0);
  header()->hide();
  header()->setStretchLastSection(false);
  new GlyphFitDelegate(*this);
  // Column widths come from this many rows: more than any list that comes with the program has,
  // few enough that the widest cells a file can hold measure in a moment.
  header()->setResizeContentsPrecision(400);
}

EdgeListView::~EdgeListView() {
  qDeleteAll(pending_);
}

int EdgeListView::rowWidth() const {
  return std::max(width() - 2 * frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent), 0);
}

void EdgeListView::setRowShade(const QColor& shade) {
  shade_ = shade;
  viewport()->update();
}

void EdgeListView::removeRowsAndColumns() {
  qDeleteAll(pending_);
  pending_.clear();
  clear();
  setColumnCount(0);
  columns_.clear();
}

int EdgeListView::selectedRow() const {
  const QList<QTreeWidgetItem*> items = selectedItems();
  return items.isEmpty() ? -1 : indexOfTopLevelItem(items.front());
}

void EdgeListView::SetRedraw(bool on) {
  if (on && !pending_.isEmpty()) {
    addTopLevelItems(pending_);
    pending_.clear();
  }
  setUpdatesEnabled(on);
}

void EdgeListView::ExpectRows(int count) {
  pending_.reserve(count);
}

void EdgeListView::InsertColumn(int index, std::u16string_view title, const ColumnSpec& column) {
  if (index > columnCount()) index = columnCount();
  setColumnCount(columnCount() + 1);
  QTreeWidgetItem* head = headerItem();
  for (int c = columnCount() - 1; c > index; --c) head->setText(c, head->text(c - 1));
  head->setText(index, CellText(title));
  if (!title.empty()) header()->show();
  const Qt::Alignment align =
      Qt::AlignVCenter | (column.align == ColumnAlign::Right ? Qt::AlignRight : Qt::AlignLeft);
  columns_.insert(
      index,
      {column.rule, column.rule == WidthRule::Scaled ? ScaleX(column.width) : column.width, align});
  for (int c = index; c < columns_.size(); ++c) head->setTextAlignment(c, columns_[c].align);
  fitColumns();
}

// Every column starts at the width its topic gives, never narrower than its title; a column of
// the rest starts at its title, and the thirds share the row equally. The room left in the row
// then widens the columns whose cells need it, the smallest need first so that as many columns
// as possible show whole; what is still left goes to a column of the rest. A table never grows
// past the row on its own cells: a cell too long for its column is elided, whole in its tooltip.
void EdgeListView::fitColumns() {
  if (columns_.isEmpty()) return;
  const int room = rowWidth();
  QList<int> widths;
  QList<int> needs;
  int spare = room;
  for (int c = 0; c < columns_.size(); ++c) {
    const Column& column = columns_[c];
    const int given = column.rule == WidthRule::Third       ? room / 3
                      : column.rule == WidthRule::Remaining ? 0
                                                            : column.width;
    const int width = std::max(given, header()->sectionSizeHint(c));
    widths.append(width);
    needs.append(std::max(sizeHintForColumn(c) - width, 0));
    spare -= width;
  }
  QList<int> order(columns_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&needs](int a, int b) { return needs[a] < needs[b]; });
  for (int c : order) {
    const int grow = std::clamp(needs[c], 0, std::max(spare, 0));
    widths[c] += grow;
    spare -= grow;
  }
  for (int c = 0; c < columns_.size(); ++c) {
    if (columns_[c].rule == WidthRule::Remaining && spare > 0) {
      widths[c] += spare;
      spare = 0;
    }
    setColumnWidth(c, widths[c]);
  }
}

int EdgeListView::AppendRow(std::u16string_view text) {
  auto* item = new QTreeWidgetItem;
  item->setText(0, CellText(text));
  item->setTextAlignment(0, columnAlign(0));
  if (!updatesEnabled()) {
    pending_.append(item);
    return topLevelItemCount() + static_cast<int>(pending_.size()) - 1;
  }
  addTopLevelItem(item);
  return indexOfTopLevelItem(item);
}

void EdgeListView::SetSubItemText(int row, int column, std::u16string_view text) {
  if (QTreeWidgetItem* item = this->row(row)) {
    item->setText(column, CellText(text));
    item->setTextAlignment(column, columnAlign(column));
  }
}

Qt::Alignment EdgeListView::columnAlign(int column) const {
  return column < columns_.size() ? columns_[column].align : Qt::AlignLeft | Qt::AlignVCenter;
}

QTreeWidgetItem* EdgeListView::row(int index) const {
  const int shown = topLevelItemCount();
  return index < shown ? topLevelItem(index) : pending_.value(index - shown, nullptr);
}

void EdgeListView::keyPressEvent(QKeyEvent* event) {
  // A key event reaches the list only while it has the keyboard focus.
  if (auto* page = FullScreenDialog::PageOf(this)) {
    const int row = selectedRow();
    if (event->key() == Qt::Key_Up && row <= 0) page->postMessage(kMsgListAboveFirst);
    if (event->key() == Qt::Key_Down && row + 1 == rowCount()) {
      page->postMessage(kMsgListBelowLast);
    }
  }
  QTreeWidget::keyPressEvent(event);
}

bool EdgeListView::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QTreeWidget::viewportEvent(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const QModelIndex index = indexAt(help->pos());
  const QRect cell = visualRect(index);
  if (index.isValid() && sizeHintForIndex(index).width() > cell.width()) {
    QToolTip::showText(help->globalPos(), index.data().toString(), viewport(), cell);
  } else {
    QToolTip::hideText();
    event->ignore();
  }
  return true;
}

void EdgeListView::resizeEvent(QResizeEvent* event) {
  QTreeWidget::resizeEvent(event);
  fitColumns();
}

// The shade fills the whole row, past the last column too, before the cells draw over it; their
// text takes a colour that reads on the shade, which stays light in a dark palette.
void EdgeListView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
  if (!shade_.isValid() || index.row() % 2 != 0) {
    QTreeWidget::drawRow(painter, option, index);
    return;
  }
  painter->fillRect(option.rect, shade_);
  QStyleOptionViewItem shaded = option;
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    shaded.palette.setColor(group, QPalette::Text,
                            TextColourFor(shade_, option.palette.color(group, QPalette::Text)));
  }
  QTreeWidget::drawRow(painter, shaded, index);
}

}  // namespace velmora
