#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "references/dialing_codes.h"
#include "references/find_code.h"

namespace velmora {
namespace {

const std::filesystem::path kFixtures = VELMORA_FIXTURES;

TEST(DialingCodes, FixedColumnsCutLongLinesAndALineEndingAtTheNameEndsTheReading) {
  const auto codes = ReadDialingCodes(kFixtures / kDialingCodesFile);
  ASSERT_EQ(codes.size(), 7u) << "the line of exactly 41 characters ends the reading";
  EXPECT_EQ(codes[0].name, u"Bahamas");
  EXPECT_EQ(codes[0].code, u"1-242");
  EXPECT_EQ(codes[0].value, 1);
  EXPECT_EQ(codes[3].value, 44);
  // A name over 41 characters is cut, and the rest of it starts the code.
  EXPECT_EQ(codes[4].name, u"Saint Helena, Ascension and Tristan da Cu");
  EXPECT_EQ(codes[4].code, u"nha 290");
  EXPECT_EQ(codes[4].value, 0);
  // A line of 200 characters is cut to 127 before it is split.
  EXPECT_EQ(codes[5].code.size(), 127u - 41u);
  EXPECT_EQ(codes[5].value, 7);
  EXPECT_EQ(codes[6].name, u"United States");
}

TEST(DialingCodes, AMissingFileGivesNoRows) {
  EXPECT_TRUE(ReadDialingCodes(kFixtures / "missing.dat").empty());
}

TEST(FindCode, SearchStartsAfterTheSelectionAndWrapsAround) {
  // Codes 1-242, 1, 1-246, 44, 0, 7, 1: the fixture's values.
  const std::vector<std::int32_t> values = {1, 1, 1, 44, 0, 7, 1};
  struct Case {
    int selected;
    std::int32_t code;
    std::optional<int> row;
  };
  for (const Case& c :
       {Case{-1, 1, 0}, Case{0, 1, 1}, Case{1, 1, 2}, Case{2, 1, 6}, Case{6, 1, 0}, Case{3, 44, 3},
        Case{4, 44, 3}, Case{0, 999, std::nullopt}, Case{2, 0, 4}, Case{-1, 7, 5}}) {
    SCOPED_TRACE(testing::Message() << "selected " << c.selected << ", code " << c.code);
    EXPECT_EQ(FindRowWithValue(values, c.selected, c.code), c.row);
  }
  EXPECT_EQ(FindRowWithValue({}, -1, 1), std::nullopt);
}

TEST(FindCode, TheBoxShowsAndReadsCodesAsTheListDoes) {
  EXPECT_EQ(FindCodeText(kNoCode), u"");
  EXPECT_EQ(FindCodeText(242), u"242");
  EXPECT_EQ(FindCodeText(-5), u"4294967291") << "a negative code shows as unsigned";
  EXPECT_EQ(ReadFindCode(u"", 44), 44) << "an empty box keeps the code";
  EXPECT_EQ(ReadFindCode(u"abc", 44), 0);
  EXPECT_EQ(ReadFindCode(u"-1", 44), -1);
  EXPECT_EQ(ReadFindCode(u" 1-242", 44), 1);
  EXPECT_EQ(FormatCodeMessage(u"Cannot find IDD code %d.", -12), u"Cannot find IDD code -12.");
}

}  // namespace
}  // namespace velmora
