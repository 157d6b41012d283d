#pragma once

#include <string>
#include <vector>

#include "datafile/list_view_sink.h"

namespace velmora {

// A list's contents as text: what a table reader puts into a list view, kept in memory.
class TableRows : public ListViewSink {
 public:
  std::vector<std::u16string> titles;
  std::vector<std::vector<std::u16string>> rows;  // each as long as titles

  void SetRedraw(bool) override {}
  void InsertColumn(int index, std::u16string_view title, const ColumnSpec& column) override;
  int AppendRow(std::u16string_view text) override;
  void SetSubItemText(int row, int column, std::u16string_view text) override;
};

}  // namespace velmora
