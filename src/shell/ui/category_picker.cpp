#include "shell/ui/category_picker.h"

#include <QStyle>
#include <algorithm>

#include "engine/unit_tables.h"
#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "resources/shell_resources.h"
#include "shell/app_settings.h"

namespace velmora {

namespace {

// The list's inside (its frame taken off) less a vertical scroll bar, so that showing the bar
// never calls for a horizontal one.
int ColumnWidth(const EdgeListView& list, int outerWidth) {
  return std::max(
      outerWidth - 2 * list.frameWidth() - list.style()->pixelMetric(QStyle::PM_ScrollBarExtent),
      0);
}

}  // namespace

CategoryPicker::CategoryPicker(int startCategory)
    : FullScreenDialog(CategoryPickerDlg::kId), chosen_(startCategory) {}

void CategoryPicker::initDialog() {
  createMenuBar(kMenuBarDoneCancel);
  auto* list = controlAs<EdgeListView>(CategoryPickerDlg::kList);
  list->setColumnCount(1);
  list->setColumnWidth(0, ColumnWidth(*list, client()->width()));
  list->setSortingEnabled(true);
  list->sortByColumn(0, Qt::AscendingOrder);
  for (int number = 0; number < kCategoryCount; ++number) {
    const int row = InsertListItem(*list, CategoryName(number));
    SetListItemData(*list, row, static_cast<std::uint32_t>(number));
    if (number == chosen_) SelectListItem(*list, row);
  }
  clientResized();
  list->setFocus();
  FullScreenDialog::initDialog();
}

void CategoryPicker::clientResized() {
  auto* list = controlAs<EdgeListView>(CategoryPickerDlg::kList);
  list->setGeometry(client()->rect());
  list->setColumnWidth(0, ColumnWidth(*list, client()->width()));
  if (QTreeWidgetItem* item = list->currentItem()) list->scrollToItem(item);
}

void CategoryPicker::command(int id) {
  if (id == kCmdDone || id == kIdOk) {
    auto* list = controlAs<EdgeListView>(CategoryPickerDlg::kList);
    const int row = list->selectedRow();
    chosen_ = row < 0 ? 0 : static_cast<int>(ListItemData(*list, row));
    done(kIdOk);
    return;
  }
  FullScreenDialog::command(id);
}

}  // namespace velmora
