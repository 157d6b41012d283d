#include "platform/edge_list_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include "platform/full_screen_dialog.h"
#include "platform/qt_text.h"
#include "platform/screen_scale.h"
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

// A column of the rest takes what the others leave of a row, the thirds share a row equally,
// and no column is narrower than its title or its cells.
void EdgeListView::fitColumns() {
  if (columns_.isEmpty()) return;
  const auto content = [this](int c) {
    return std::max(sizeHintForColumn(c), header()->sectionSizeHint(c));
  };
  int taken = 0;
  for (int c = 0; c < columns_.size(); ++c) {
    const Column& column = columns_[c];
    if (column.rule == WidthRule::Remaining) continue;
    const int width = column.rule == WidthRule::Third ? rowWidth() / 3 : column.width;
    setColumnWidth(c, std::max(width, content(c)));
    taken += columnWidth(c);
  }
  for (int c = 0; c < columns_.size(); ++c) {
    if (columns_[c].rule == WidthRule::Remaining) {
      setColumnWidth(c, std::max(rowWidth() - taken, content(c)));
    }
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

void EdgeListView::resizeEvent(QResizeEvent* event) {
  QTreeWidget::resizeEvent(event);
  fitColumns();
}

// The shade fills the whole row, past the last column too, before the cells draw over it.
void EdgeListView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
  if (shade_.isValid() && index.row() % 2 == 0) painter->fillRect(option.rect, shade_);
  QTreeWidget::drawRow(painter, option, index);
}

}  // namespace velmora
