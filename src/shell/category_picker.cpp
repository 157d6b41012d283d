#include "shell/category_picker.h"

#include <QStyle>
#include <algorithm>

#include "engine/unit_tables.h"
#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "resources/shell_resources.h"

namespace velmora {

CategoryPicker::CategoryPicker(int startCategory)
    : ListPage(CategoryPickerDlg::kId, kMenuBarDoneCancel), chosen_(startCategory) {}

void CategoryPicker::fillList(EdgeListView& list) {
  list.setColumnCount(1);
  list.setSortingEnabled(true);
  list.sortByColumn(0, Qt::AscendingOrder);
  for (int number = 0; number < kCategoryCount; ++number) {
    const int row = InsertListItem(list, CategoryName(number));
    SetListItemData(list, row, static_cast<std::uint32_t>(number));
    if (number == chosen_) SelectListItem(list, row);
  }
}

// The list's inside (its frame taken off) less a vertical scroll bar, so that showing the bar
// never calls for a horizontal one.
void CategoryPicker::layoutColumns(EdgeListView& list, int width) {
  list.setColumnWidth(0, std::max(width - 2 * list.frameWidth() -
                                      list.style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                                  0));
}

bool CategoryPicker::pick(int row) {
  chosen_ = row < 0 ? 0 : static_cast<int>(ListItemData(*list(), row));
  return true;
}

}  // namespace velmora
