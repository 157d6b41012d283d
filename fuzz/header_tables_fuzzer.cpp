// Every header table of every reference topic on any file: its columns and rows.
#include <cstddef>
#include <cstdint>

#include "datafile/data_file.h"
#include "fuzz_support.h"
#include "references/reference_topics.h"
#include "references/table_rows.h"

namespace {

using namespace velmora;
using velmora::fuzz::Require;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = fuzz::WriteInput("table.dat", fuzz::AsText(data, size));

  const bool decodes = ReadDataText(file).has_value();
  for (int topic = 0; topic < kTopicCount; ++topic) {
    for (const HeaderTableLayout& layout : TopicDescriptionOf(topic).tables) {
      TableRows table;
      const bool loaded = LoadHeaderTable(file, table, layout.columns, layout.options);
      Require(loaded == decodes, "a table loads when its file decodes");
      Require(table.titles.empty() || table.titles.size() == layout.columns.size(),
              "a table has its layout's columns, or none without a title line");
      Require(!table.titles.empty() || table.rows.empty(), "rows come only under titles");
      Require(table.rows.size() < kMaxDataLines, "a row per line after the titles at most");
      for (const auto& row : table.rows) {
        Require(row.size() == table.titles.size(), "a row has a cell per column");
      }
    }
  }
  return 0;
}
