#include "platform/list_helpers.h"

#include <QTreeWidget>
#include <string>

#include "platform/qt_text.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

constexpr int kDataRole = Qt::UserRole;

}  // namespace

void FillListBox(ListBoxSink& list, std::span<const std::u16string_view> strings, int index) {
  list.ResetContent();
  for (std::u16string_view text : strings) list.AddString(text);
  list.SetCurSel(index);
}

void FillListBoxFromStrings(ListBoxSink& list, int first, int count) {
  std::u16string_view previous;
  for (int id = first; id < first + count; ++id) {
    const std::u16string_view text = LoadResourceString(id);
    if (!text.empty()) previous = text;
    list.AddString(previous);
  }
}

int InsertListItem(QTreeWidget& list, std::u16string_view text, const QIcon& image) {
  auto* item = new QTreeWidgetItem;
  item->setText(0, ToQString(text));
  if (!image.isNull()) item->setIcon(0, image);
  list.addTopLevelItem(item);
  return list.indexOfTopLevelItem(item);
}

void SetListItemText(QTreeWidget& list, int row, int column, std::u16string_view text) {
  if (QTreeWidgetItem* item = list.topLevelItem(row)) item->setText(column, ToQString(text));
}

void SetListItemImage(QTreeWidget& list, int row, const QIcon& image) {
  if (QTreeWidgetItem* item = list.topLevelItem(row)) item->setIcon(0, image);
}

void SetListItemData(QTreeWidget& list, int row, std::uint32_t data) {
  if (QTreeWidgetItem* item = list.topLevelItem(row)) item->setData(0, kDataRole, data);
}

std::uint32_t ListItemData(const QTreeWidget& list, int row) {
  const QTreeWidgetItem* item = list.topLevelItem(row);
  return item ? item->data(0, kDataRole).toUInt() : 0;
}

QTreeWidgetItem* NewListItem(const QStringList& texts, std::uint32_t data) {
  auto* item = new QTreeWidgetItem(texts);
  item->setData(0, kDataRole, data);
  return item;
}

void SelectListItem(QTreeWidget& list, int row) {
  QTreeWidgetItem* item = list.topLevelItem(row);
  if (!item) return;
  list.setCurrentItem(item);
  item->setSelected(true);
  list.scrollToItem(item);
}

}  // namespace velmora
