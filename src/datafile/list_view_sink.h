#pragma once

#include <string_view>

namespace velmora {

enum class ColumnAlign { Left, Right };

// How a column's width is given; the list side turns it into screen pixels.
enum class WidthRule {
  Scaled,     // `width` is in pixels of a 96-dpi screen, scaled to the screen
  Device,     // `width` is already in device pixels, used as it is
  Remaining,  // the screen width less a vertical scroll bar less the other columns; no `width`
  Third,      // a third of the screen width less a vertical scroll bar; no `width`
};

struct ColumnSpec {
  int width = 0;
  ColumnAlign align = ColumnAlign::Left;
  WidthRule rule = WidthRule::Scaled;
};

// The report list view the table readers fill; the Qt list view implements it, tests record the
// calls.
class ListViewSink {
 public:
  virtual ~ListViewSink() = default;
  virtual void SetRedraw(bool on) = 0;
  virtual void InsertColumn(int index, std::u16string_view title, const ColumnSpec& column) = 0;
  // Adds a row after the last one with `text` in column 0 and returns its index.
  virtual int AppendRow(std::u16string_view text) = 0;
  virtual void SetSubItemText(int row, int column, std::u16string_view text) = 0;
  // About `count` rows are coming.
  virtual void ExpectRows(int) {}
};

}  // namespace velmora
