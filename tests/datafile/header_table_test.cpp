#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "datafile/data_file.h"

namespace velmora {
namespace {

using testing_support::TempFolder;

std::string Utf8(std::u16string_view text) {
  return std::string(text.begin(), text.end());
}

// Records every call as one line of text.
class RecordingList : public ListViewSink {
 public:
  std::vector<std::string> calls;

  void SetRedraw(bool on) override { calls.push_back(on ? "redraw on" : "redraw off"); }
  void InsertColumn(int index, std::u16string_view title, const ColumnSpec& column) override {
    calls.push_back("column " + std::to_string(index) + " " + Utf8(title) + " " +
                    std::to_string(column.width) +
                    (column.align == ColumnAlign::Right ? "R" : "L"));
  }
  int AppendRow(std::u16string_view text) override {
    calls.push_back("row " + std::to_string(rows) + " " + Utf8(text));
    return rows++;
  }
  void SetSubItemText(int row, int column, std::u16string_view text) override {
    calls.push_back("cell " + std::to_string(row) + "," + std::to_string(column) + " " +
                    Utf8(text));
  }

 private:
  int rows = 0;
};

constexpr ColumnSpec kColumns[] = {{70, ColumnAlign::Left}, {55, ColumnAlign::Right}};

TEST(LoadHeaderTableTest, HeaderMakesColumnsAndEachLineARow) {
  const TempFolder folder;
  const auto path =
      folder.Write("t.dat", "Unit\tValue\r\ncup\t8 oz\n\npint\t16\toz\r\nno tab\r\nab\r\nlate\t1");
  RecordingList list;
  ASSERT_TRUE(LoadHeaderTable(path, list, kColumns));
  const std::vector<std::string> expected = {
      "redraw off",      "column 0 Unit 70L", "column 1 Value 55R", "row 0 cup",
      "cell 0,1 8 oz",   "row 1 pint",        "cell 1,1 16\toz",    "row 2 ",
      "cell 2,1 no tab", "redraw on",
  };
  EXPECT_EQ(list.calls, expected);
}

TEST(LoadHeaderTableTest, RowsWithoutTabCanBeSkipped) {
  const TempFolder folder;
  const auto path = folder.Write("t.dat", "A\tB\r\nno tab\r\nx\ty\r\n");
  RecordingList list;
  ASSERT_TRUE(LoadHeaderTable(path, list, kColumns, {.skipRowsWithoutTab = true}));
  const std::vector<std::string> expected = {"redraw off", "column 0 A 70L", "column 1 B 55R",
                                             "row 0 x",    "cell 0,1 y",     "redraw on"};
  EXPECT_EQ(list.calls, expected);
}

TEST(LoadHeaderTableTest, FilesWithoutRowsOrText) {
  const TempFolder folder;
  RecordingList headerOnly;
  EXPECT_TRUE(LoadHeaderTable(folder.Write("h.dat", "A\tB\r\n"), headerOnly, kColumns));
  EXPECT_EQ(headerOnly.calls, (std::vector<std::string>{"redraw off", "column 0 A 70L",
                                                        "column 1 B 55R", "redraw on"}));

  RecordingList shortHeader;
  EXPECT_TRUE(LoadHeaderTable(folder.Write("s.dat", "A\r\nx\ty\r\n"), shortHeader, kColumns));
  EXPECT_EQ(shortHeader.calls, (std::vector<std::string>{"redraw off", "redraw on"}));

  RecordingList missing;
  EXPECT_FALSE(LoadHeaderTable(folder.path() / "none.dat", missing, kColumns));
  EXPECT_FALSE(LoadHeaderTable(folder.Write("e.dat", ""), missing, kColumns));
  const auto giant = folder.Write("g.dat", "A\tB\r\nx\ty\r\n");
  std::filesystem::resize_file(giant, kMaxDataFileBytes + 1);
  EXPECT_FALSE(LoadHeaderTable(giant, missing, kColumns));
  EXPECT_TRUE(missing.calls.empty());
}

TEST(LoadHeaderTableTest, RedrawComesBackWhenTheListThrows) {
  struct ThrowingList : RecordingList {
    int AppendRow(std::u16string_view) override { throw std::runtime_error("full"); }
  };
  const TempFolder folder;
  ThrowingList list;
  EXPECT_THROW(LoadHeaderTable(folder.Write("t.dat", "A\tB\r\nx\ty\r\n"), list, kColumns),
               std::runtime_error);
  EXPECT_EQ(list.calls.back(), "redraw on");
}

}  // namespace
}  // namespace velmora
