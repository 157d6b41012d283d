#include "shell/category_picker.h"

#include <QStyle>
#include <algorithm>
#include <array>
#include <numeric>

#include "engine/unit_tables.h"
#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "references/list_text_order.h"
#include "resources/shell_resources.h"
#include "resources/text_translation.h"

namespace velmora {

CategoryPicker::CategoryPicker(int startCategory)
    : ListPage(CategoryPickerDlg::kId, kMenuBarDoneCancel), chosen_(startCategory) {}

// Sorted by the shown names as the other sorted lists are, accents aside ("Énergie" with the E's).
void CategoryPicker::fillList(EdgeListView& list) {
  list.setColumnCount(1);
  std::array<int, kCategoryCount> order{};
  std::iota(order.begin(), order.end(), 0);
  const auto name = [](int number) {
    return TranslatedText(TextGroup::Categories, CategoryName(number));
  };
  std::stable_sort(order.begin(), order.end(),
                   [&name](int a, int b) { return ListTextLess(name(a), name(b)); });
  for (const int number : order) {
    const int row = InsertListItem(list, name(number));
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
