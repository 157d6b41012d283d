#include "references/care_labels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/temp_folder.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing_support::TempFolder;

const std::filesystem::path kFixtures = std::filesystem::path(VELMORA_FIXTURES) / "care_labels";
// The five lines Washing, Machine wash, Hand wash (with a second picture), Drying, Tumble dry.
const std::filesystem::path kFiveLines = std::filesystem::path(VELMORA_FIXTURES) / "wLabels.dat";
constexpr std::u16string_view kAll = u"(All Labels)";

// The texts of the rows that spinner value `group` shows.
std::vector<std::u16string> Shown(const CareLabelSet& labels, int group) {
  std::vector<std::u16string> texts;
  for (const std::uint32_t row : CareLabelRows(labels, group)) {
    const CareLabel* label = CareLabelOfRow(labels, row);
    texts.push_back(label ? label->text : u"(none)");
  }
  return texts;
}

TEST(CareLabelsTest, FiveLineFileGivesTwoGroupsBehindAllLabels) {
  const auto labels = ReadCareLabels(kFiveLines, kAll);
  ASSERT_TRUE(labels);
  EXPECT_THAT(labels->entries,
              ElementsAre(CareLabelEntry{u"(All Labels)", kAllCareLabels},
                          CareLabelEntry{u"Washing", 0}, CareLabelEntry{u"Drying", 1}));
  EXPECT_THAT(Shown(*labels, kAllCareLabels),
              ElementsAre(u"Machine wash", u"Hand wash", u"Tumble dry"));
  EXPECT_THAT(Shown(*labels, 0), ElementsAre(u"Machine wash", u"Hand wash"));
  EXPECT_THAT(Shown(*labels, 1), ElementsAre(u"Tumble dry"));
  // The row values carry the group low and the position high.
  EXPECT_THAT(CareLabelRows(*labels, kAllCareLabels), ElementsAre(0x00000u, 0x10000u, 0x00001u));
  const CareLabel* handWash = CareLabelOfRow(*labels, 0x10000);
  ASSERT_NE(handWash, nullptr);
  EXPECT_EQ(*handWash, (CareLabel{102, 110, u"Hand wash"}));
}

TEST(CareLabelsTest, GroupLinesDecideWhereLabelsGo) {
  struct Case {
    const char* file;
    std::vector<CareLabelEntry> entries;
    std::vector<std::vector<std::u16string>> shownPerEntry;
  };
  const Case cases[] = {
      // A label before any group line belongs to group 0.
      {"label_before_group.dat",
       {{u"(All Labels)", -1}, {u"Drying", 1}, {u"Washing", 0}},
       {{u"Before any group", u"Machine wash", u"Tumble dry"},
        {u"Tumble dry"},
        {u"Before any group", u"Machine wash"}}},
      // Both entries of group 0 show the labels of both of its lines.
      {"repeated_group.dat",
       {{u"(All Labels)", -1}, {u"Washing", 0}, {u"Drying", 1}, {u"More washing", 0}},
       {{u"Machine wash", u"Hand wash", u"Tumble dry"},
        {u"Machine wash", u"Hand wash"},
        {u"Tumble dry"},
        {u"Machine wash", u"Hand wash"}}},
      // Groups 5 to 99 and their labels are left out; 100 is a label, 4 the last group.
      {"ignored_groups.dat",
       {{u"(All Labels)", -1}, {u"Washing", 0}, {u"Professional care", 4}},
       {{u"Machine wash", u"Numbered 100", u"Dry clean"},
        {u"Machine wash", u"Numbered 100"},
        {u"Dry clean"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto labels = ReadCareLabels(kFixtures / c.file, kAll);
    ASSERT_TRUE(labels);
    EXPECT_EQ(labels->entries, c.entries);
    ASSERT_EQ(labels->entries.size(), c.shownPerEntry.size());
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
      EXPECT_EQ(Shown(*labels, labels->entries[i].group), c.shownPerEntry[i]) << "entry " << i;
    }
  }
}

TEST(CareLabelsTest, FieldsSitAtFixedPositions) {
  struct Case {
    std::u16string_view line;
    CareLabel label;  // the label the line makes in group 0
  };
  const Case cases[] = {
      {u"101000Machine wash", {101, 0, u"Machine wash"}},
      {u"102110Hand wash \t ", {102, 110, u"Hand wash"}},
      {u" 99 12Spaces before the digits", {0, 0, u""}},  // 99: a group line
      {u"2001234 digits run on", {200, 123, u"4 digits run on"}},
      {u"3x0004xText", {3, 4, u"xText"}},              // 3: a group line
      {u"-01000Minus one", {65535, 0, u"Minus one"}},  // stored as 16 bits, so a label
      {u"150", {150, 0, u""}},
      {u"15012", {150, 12, u""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line.begin(), c.line.end()));
    const CareLabelSet labels = ParseCareLabels({c.line}, kAll);
    if (c.label.mainIcon > 99) {
      ASSERT_EQ(labels.groups[0].size(), 1u);
      EXPECT_EQ(labels.groups[0][0], c.label);
    } else {
      EXPECT_TRUE(labels.groups[0].empty());
    }
  }
}

TEST(CareLabelsTest, LongLinesAreCutAndShortLinesReadOn) {
  const TempFolder folder;
  const std::string longText(500, 'x');
  const auto labels = ReadCareLabels(
      folder.Write("labels.dat", "000000Washing\r\n101000" + longText + "\r\nab\r\n102000After"),
      kAll);
  ASSERT_TRUE(labels);
  ASSERT_EQ(labels->groups[0].size(), 2u);
  EXPECT_EQ(labels->groups[0][0].text, std::u16string(127 - 6, u'x'));
  EXPECT_EQ(labels->groups[0][1].text, u"After");
  // "ab" has no digits: a group line of group 0 with an empty text.
  EXPECT_EQ(labels->entries.back(), (CareLabelEntry{u"", 0}));
}

TEST(CareLabelsTest, UnreadableFilesGiveNothingAndBinaryContentNoCrash) {
  const TempFolder folder;
  EXPECT_FALSE(ReadCareLabels(folder.path() / "missing.dat", kAll));
  EXPECT_FALSE(ReadCareLabels(folder.Write("mark.dat", "\xFF\xFE"), kAll));
  std::string binary;
  for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>((i * 7919 + 13) % 256));
  const auto labels = ReadCareLabels(folder.Write("binary.dat", binary), kAll);
  ASSERT_TRUE(labels);
  for (int group = kAllCareLabels; group < kCareLabelGroups; ++group) {
    for (const std::uint32_t row : CareLabelRows(*labels, group)) {
      EXPECT_NE(CareLabelOfRow(*labels, row), nullptr);
    }
  }
}

TEST(CareLabelsTest, RowValuesOutsideTheGroupsNameNoLabel) {
  const auto labels = ReadCareLabels(kFiveLines, kAll);
  ASSERT_TRUE(labels);
  for (const std::uint32_t value : {0x00005u, 0x0FFFFu, 0x20000u, 0x10001u}) {
    EXPECT_EQ(CareLabelOfRow(*labels, value), nullptr) << std::hex << value;
  }
  EXPECT_TRUE(CareLabelRows(*labels, 7).empty());
}

}  // namespace
}  // namespace velmora
