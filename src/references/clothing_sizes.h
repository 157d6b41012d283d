#pragma once

#include <span>
#include <string_view>

namespace velmora {

// One built-in size table: its columns (all left-aligned, widths in 96-dpi pixels) and its
// cells row by row; an empty cell is an empty text.
struct SizeTable {
  int title;  // the string naming it in the spinner
  std::span<const std::u16string_view> columns;
  std::span<const int> widths;
  std::span<const std::u16string_view> cells;

  int ColumnCount() const { return static_cast<int>(columns.size()); }
  int RowCount() const { return static_cast<int>(cells.size() / columns.size()); }
  std::u16string_view Cell(int row, int column) const {
    return cells[static_cast<std::size_t>(row * ColumnCount() + column)];
  }
};

// The eleven tables in spinner order: women's dresses and shoes, hosiery, men's shirts and
// shoes, girls' and boys' shoes, children's and infants' clothing, bras, men's suits.
std::span<const SizeTable> ClothingSizeTables();

}  // namespace velmora
