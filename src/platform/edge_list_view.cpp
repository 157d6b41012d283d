#include "platform/edge_list_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>

#include "platform/full_screen_dialog.h"
#include "platform/qt_text.h"
#include "platform/screen_scale.h"
#include "resources/frame_numbers.h"

namespace velmora {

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
}

int EdgeListView::selectedRow() const {
  const QList<QTreeWidgetItem*> items = selectedItems();
  return items.isEmpty() ? -1 : indexOfTopLevelItem(items.front());
}

void EdgeListView::SetRedraw(bool on) {
  setUpdatesEnabled(on);
}

void EdgeListView::InsertColumn(int index, std::u16string_view title, const ColumnSpec& column) {
  if (index > columnCount()) index = columnCount();
  setColumnCount(columnCount() + 1);
  QTreeWidgetItem* head = headerItem();
  for (int c = columnCount() - 1; c > index; --c) head->setText(c, head->text(c - 1));
  head->setText(index, ToQString(title));
  head->setTextAlignment(index,
                         column.align == ColumnAlign::Right ? Qt::AlignRight : Qt::AlignLeft);
  if (!title.empty()) header()->show();
  int width = column.width;
  if (column.rule == WidthRule::Scaled) width = ScaleX(column.width);
  if (column.rule == WidthRule::Remaining) {
    width = viewport()->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int c = 0; c < columnCount(); ++c) {
      if (c != index) width -= columnWidth(c);
    }
  }
  setColumnWidth(index, std::max(width, 0));
}

int EdgeListView::AppendRow(std::u16string_view text) {
  auto* item = new QTreeWidgetItem(this);
  item->setText(0, ToQString(text));
  return indexOfTopLevelItem(item);
}

void EdgeListView::SetSubItemText(int row, int column, std::u16string_view text) {
  if (QTreeWidgetItem* item = topLevelItem(row)) item->setText(column, ToQString(text));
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

}  // namespace velmora
