#pragma once

#include <QIcon>
#include <QStringList>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/list_box_sink.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace velmora {

// Empties `list`, appends `strings` in order and selects `index`.
void FillListBox(ListBoxSink& list, std::span<const std::u16string_view> strings, int index);

// Appends strings first .. first + count - 1 of the string table; a missing string repeats the
// text before it (or is empty).
void FillListBoxFromStrings(ListBoxSink& list, int first, int count);

// List-view items by row. A sorted list places a new item by its text, so the insert returns the
// row it landed on.
int InsertListItem(QTreeWidget& list, std::u16string_view text, const QIcon& image = {});
void SetListItemText(QTreeWidget& list, int row, int column, std::u16string_view text);
void SetListItemImage(QTreeWidget& list, int row, const QIcon& image);
void SetListItemData(QTreeWidget& list, int row, std::uint32_t data);
// 0 when the row does not exist.
std::uint32_t ListItemData(const QTreeWidget& list, int row);
// A row not yet in a list, with a text per column and a data value; lists take many at once.
QTreeWidgetItem* NewListItem(const QStringList& texts, std::uint32_t data);
// Selects and focuses the row and scrolls it into view.
void SelectListItem(QTreeWidget& list, int row);

}  // namespace velmora
