#pragma once

#include <span>
#include <string_view>

#include "datafile/data_file.h"
#include "datafile/list_view_sink.h"

namespace velmora {

// One table of a topic that shows data files as header tables: the file, its columns and how
// its rows are read.
struct HeaderTableLayout {
  int title;  // the string naming the table in its topic's spinner; 0 for a topic's only table
  std::string_view file;
  std::span<const ColumnSpec> columns;
  HeaderTableOptions options = {};
};

}  // namespace velmora
