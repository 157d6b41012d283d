#include "references/table_rows.h"

namespace velmora {

void TableRows::InsertColumn(int index, std::u16string_view title, const ColumnSpec&) {
  const auto at = static_cast<std::size_t>(index) > titles.size()
                      ? titles.end()
                      : titles.begin() + static_cast<std::ptrdiff_t>(index);
  const auto column = at - titles.begin();
  titles.insert(at, std::u16string(title));
  for (auto& row : rows) row.insert(row.begin() + column, std::u16string());
}

int TableRows::AppendRow(std::u16string_view text) {
  rows.emplace_back(titles.size());
  if (!titles.empty()) rows.back()[0] = text;
  return static_cast<int>(rows.size()) - 1;
}

void TableRows::SetSubItemText(int row, int column, std::u16string_view text) {
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size() || column < 0 ||
      static_cast<std::size_t>(column) >= titles.size()) {
    return;
  }
  rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
}

}  // namespace velmora
