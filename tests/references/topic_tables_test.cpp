#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "references/clothing_sizes.h"
#include "references/cooking_units.h"
#include "references/display_standards.h"
#include "references/large_numbers.h"
#include "references/sales_tax.h"
#include "references/table_rows.h"
#include "references/tv_dvd.h"
#include "references/wire_gauges.h"

namespace velmora {
namespace {

const std::filesystem::path kFixtures = VELMORA_FIXTURES;

using Row = std::vector<std::u16string>;

TableRows Load(const HeaderTableLayout& table) {
  TableRows rows;
  EXPECT_TRUE(LoadHeaderTable(kFixtures / table.file, rows, table.columns, table.options))
      << table.file;
  return rows;
}

TEST(TopicTables, APositionalSplitFillsTheColumnsOfShortAndLongRows) {
  const TableRows canada = Load(SalesTaxTables()[0]);
  EXPECT_EQ(canada.titles, (Row{u"Province", u"GST", u"PST", u"HST"}));
  ASSERT_EQ(canada.rows.size(), 3u);
  EXPECT_EQ(canada.rows[1], (Row{u"x", u"", u"x", u"y"})) << "a row with one tab only";
  EXPECT_EQ(canada.rows[2], (Row{u"Ontario", u"", u"", u"13%"}));

  const TableRows tv = Load(TvDvdTables()[0]);
  EXPECT_EQ(tv.rows.at(1), (Row{u"Japan", u"NTSC", u"100 V\tafter a third tab"}));

  const TableRows screens = Load(DisplayStandardsTable());
  ASSERT_EQ(screens.rows.size(), 3u);
  EXPECT_EQ(screens.rows[1], (Row{u"one", u"", u"one\ttab"}));
  EXPECT_EQ(screens.rows[2], (Row{u"four", u"tabs", u"in\tthis\tline"}));

  const TableRows large = Load(LargeNumbersTable());
  EXPECT_EQ(large.titles, (Row{u"Value", u"Short scale", u"Long scale\tand a fourth"}));
  EXPECT_EQ(large.rows.size(), 3u) << "a blank line is skipped, \"ab\" ends the table";
  EXPECT_EQ(large.rows.at(2), (Row{u"", u"", u"a line without a tab"}));
}

TEST(TopicTables, OnlyTheTwoUsCookingTablesSkipRowsWithoutATab) {
  std::vector<std::size_t> counts;
  for (const HeaderTableLayout& table : CookingTables()) counts.push_back(Load(table).rows.size());
  EXPECT_EQ(counts, (std::vector<std::size_t>{3, 2, 1, 2}));
  EXPECT_EQ(Load(CookingTables()[0]).rows[1], (Row{u"", u"", u"a line without a tab"}));
}

TEST(TopicTables, EveryTableHasAsManyColumnsAsItsFileTitles) {
  struct Case {
    const HeaderTableLayout& table;
    std::size_t columns;
  };
  const auto tax = SalesTaxTables();
  const auto tv = TvDvdTables();
  for (const Case& c : {Case{tax[0], 4}, Case{tax[1], 2}, Case{tax[2], 2}, Case{tv[0], 3},
                        Case{tv[1], 2}, Case{WireGaugesTable(), 3}}) {
    EXPECT_EQ(Load(c.table).titles.size(), c.columns) << c.table.file;
  }
  EXPECT_EQ(Load(tax[2]).rows.size(), 3u) << "UTF-16 after the mark";
  EXPECT_EQ(Load(WireGaugesTable()).rows.size(), 51u) << "more rows than the hint of 48";
}

TEST(ClothingSizes, ElevenTablesOfTheirShapes) {
  struct Shape {
    int columns, rows;
  };
  const std::vector<Shape> shapes = {{7, 13}, {5, 13}, {3, 10}, {4, 8},  {5, 11}, {4, 16},
                                     {4, 14}, {4, 8},  {4, 9},  {6, 34}, {4, 9}};
  const auto tables = ClothingSizeTables();
  ASSERT_EQ(tables.size(), shapes.size());
  for (std::size_t t = 0; t < tables.size(); ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(tables[t].title, 110 + static_cast<int>(t));
    EXPECT_EQ(tables[t].ColumnCount(), shapes[t].columns);
    EXPECT_EQ(tables[t].widths.size(), tables[t].columns.size());
    EXPECT_EQ(tables[t].RowCount(), shapes[t].rows);
    EXPECT_EQ(tables[t].cells.size(), static_cast<std::size_t>(shapes[t].columns * shapes[t].rows));
  }
  EXPECT_EQ(tables[0].Cell(0, 6), u"") << "the first row of table 0 ends empty";
  EXPECT_EQ(tables[1].Cell(0, 1), u"2\u00BD");
  EXPECT_EQ(tables[6].Cell(1, 3), u"29.7");
  EXPECT_EQ(tables[7].columns[0], tables[7].columns[1]) << "two columns titled Size";
  EXPECT_EQ(tables[9].Cell(33, 5), u"F95");
  EXPECT_EQ(tables[10].Cell(8, 3), u"");
}

}  // namespace
}  // namespace velmora
