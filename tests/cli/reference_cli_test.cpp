#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/temp_folder.h"
#include "cli_run.h"
#include "datafile/data_file.h"
#include "engine/utf8.h"
#include "references/reference_topics.h"
#include "references/table_rows.h"
#include "resources/string_table.h"

namespace velmora {
namespace {

using ::testing::StartsWith;
using testing_support::Cli;
using testing_support::CliRun;
using testing_support::Ran;
using testing_support::TempFolder;

const std::string kFixtures =
    (std::filesystem::path(VELMORA_FIXTURES) / "../../references/fixtures").lexically_normal();

CliRun Reference(std::vector<std::string_view> words) {
  std::vector<std::string_view> args = {"reference"};
  args.insert(args.end(), words.begin(), words.end());
  args.insert(args.end(), {"--data", kFixtures});
  return Cli(args);
}

TEST(ReferenceCli, TopicsAsTheListShowsThem) {
  const CliRun run = Cli({"reference"});
  std::string listed;
  for (int topic : TopicsInListOrder()) {
    listed += std::to_string(topic) + "\t" + ToUtf8(TopicTitle(topic)) + "\n";
  }
  EXPECT_THAT(run, Ran(0, listed));
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), kTopicCount);
}

TEST(ReferenceCli, ATopicPrintsItsListItsEntriesOrItsTree) {
  struct Case {
    std::vector<std::string_view> words;
    std::string out;
  };
  const std::vector<Case> cases = {
      // A list without a header: its rows only.
      {{"0"}, "Bahamas\t1-242\nCanada\t1\nBarbados\t1-246\nUnited Kingdom\t44\n"},
      // The spinner's entries, sorted, each once.
      {{"City area codes"}, "0\t41\n1\tfrance\n2\t\u00D6sterreich\n3\tSwitzerland\n"},
      // An entry by its position or by its text.
      {{"1", "3"}, "A city name of forty characters\t99\nBasel\t61\nBern\t31\nZurich\t44\n"},
      {{"1", "Switzerland"},
       "A city name of forty characters\t99\nBasel\t61\nBern\t31\nZurich\t44\n"},
      {{"1", "41"}, ""},
      // A list with a header: the titles first; a tab inside a cell escaped.
      {{"8", "0"},
       "Country\tTV system\tMains\nFrance\tSECAM\t230 V\nJapan\tNTSC\t100 V\\tafter a third tab\n"},
      {{"4", "Europe"}, "Country\tStandard rate\nGermany\t19%\nFrance\t20%\nLuxembourg\t17%\n"},
      {{"11", "Men Shirt Sizes"},
       "US\tEurope\tUK\tJP\n14\t36\t14\t36\n14\u00BD\t37\t14\u00BD\t37\n"},
      {{"Cooking units"},
       "0\tMetric Measures\n1\tFluid Measures (US)\n2\tDry Measures (US)\n3\tOven Temperatures\n"},
      // The tree, every branch open.
      {{"2"},
       "Worldwide\n  GSM Emergency: 112\n  Satellite Emergency: 767\nAfrica\n  Egypt\n"
       "    Ambulance: 123\n    Police: 122\nAsia\n  Japan\n    Police: 110\nEurope\n"
       "  France\n    Ambulance: 15\n    Police: 17\n    Police: 17\n  Germany\nOceania\n"},
  };
  for (const Case& c : cases) EXPECT_THAT(Reference(c.words), Ran(0, StartsWith(c.out), ""));
  const std::string bras = Reference({"11", "9"}).out;
  EXPECT_EQ(std::count(bras.begin(), bras.end(), '\n'), 35) << "a title line and 34 rows";
}

std::size_t Lines(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(ReferenceCli, EveryTopicPrintsAsItsDescriptionSays) {
  const std::string topics = Cli({"reference"}).out;
  for (int topic = 0; topic < kTopicCount; ++topic) {
    SCOPED_TRACE(topic);
    const TopicDescription& d = TopicDescriptionOf(topic);
    const std::string number = std::to_string(topic);
    EXPECT_NE(topics.find(number + "\t" + ToUtf8(LoadResourceString(d.title)) + "\n"),
              std::string::npos);
    EXPECT_THAT(Reference({number, "0"}), Ran(HasSpinner(d.layout) ? 0 : 2));
    const std::string entries = Reference({number}).out;
    for (std::size_t t = 0; t < d.tables.size(); ++t) {
      const HeaderTableLayout& table = d.tables[t];
      SCOPED_TRACE(table.file);
      const std::string position = std::to_string(t);
      std::string out = entries;
      if (HasSpinner(d.layout)) {
        EXPECT_NE(entries.find(position + "\t" + ToUtf8(LoadResourceString(table.title)) + "\n"),
                  std::string::npos);
        out = Reference({number, position}).out;
      }
      TableRows rows;
      LoadHeaderTable(std::filesystem::path(kFixtures) / table.file, rows, table.columns,
                      table.options);
      EXPECT_EQ(Lines(out), rows.rows.size() + (d.header ? 1 : 0));
      if (d.header) {
        EXPECT_TRUE(out.starts_with(ToUtf8(rows.titles.at(0)) + "\t")) << out;
      }
    }
  }
}

TEST(ReferenceCli, BackslashesAndLineBreaksInCellsAreEscaped) {
  const TempFolder folder;
  // Cells are copied eight units at a time while they are plain: the breaks come before, at
  // and after such a block.
  folder.Write("ScrRes.dat",
               "Name\tPixels\tAspect\r\nC:\\dir\t640\t4:3\r\nPlainish\\more and more\t800\t"
               "16:9 wide and \xE9lan\r\n");
  folder.Write("EmerNums.dat", testing_support::Utf16Bytes(u"Land\tAt\nlantis\tPolice\t1\r\n"));
  const std::string data = folder.path().string();
  EXPECT_EQ(Cli({"reference", "7", "--data", data}).out,
            "Name\tPixels\tAspect\nC:\\\\dir\t640\t4:3\n"
            "Plainish\\\\more and more\t800\t16:9 wide and \u00E9lan\n");
  EXPECT_TRUE(Cli({"reference", "2", "--data", data})
                  .out.ends_with("Land\n  At\\nlantis\n    Police: 1\n"));
}

TEST(ReferenceCli, MissingFilesGiveEmptyLists) {
  const TempFolder folder;
  EXPECT_THAT(Cli({"reference", "0", "--data", folder.path().string()}), Ran(0, ""));
  EXPECT_EQ(Cli({"reference", "4", "0", "--data", folder.path().string()}).out, "");
}

// Whatever the topic's layout and whichever of its files is over the bound, nothing is printed
// and the file is named.
TEST(ReferenceCli, AFileOverTheSizeBoundIsNamedWithStatus1) {
  struct Case {
    std::vector<std::string_view> words;
    std::string_view file;
  };
  for (const Case& c : {Case{{"0"}, "Countries.dat"}, Case{{"1", "Canada"}, "CityArea.dat"},
                        Case{{"2"}, "EmerNums.dat"}, Case{{"7"}, "ScrRes.dat"},
                        Case{{"8", "1"}, "DvdCodes.dat"}, Case{{"9"}, "VoltPlugs.dat"}}) {
    SCOPED_TRACE(c.file);
    const TempFolder folder;
    const std::filesystem::path file =
        folder.Write(c.file, std::string(kMaxDataFileBytes + 1, 'x'));
    std::vector<std::string_view> args = {"reference"};
    args.insert(args.end(), c.words.begin(), c.words.end());
    const std::string data = folder.path().string();
    args.insert(args.end(), {"--data", data});
    EXPECT_THAT(Cli(args), Ran(1, "",
                               "The data file " + file.string() +
                                   " could not be read: it is larger than 1 MiB.\n"));
  }
  const TempFolder folder;
  folder.Write("ScrRes.dat", std::string(kMaxDataFileBytes, 'x'));
  EXPECT_EQ(Cli({"reference", "7", "--data", folder.path().string()}).status, 0) << "at the bound";
}

TEST(ReferenceCli, UnknownTopicsEntriesAndOptionsAreNamedWithStatus2) {
  struct Case {
    std::vector<std::string_view> args;
    std::string err;
  };
  // The first number past the topics.
  const std::string past = std::to_string(kTopicCount);
  for (const Case& c : std::vector<Case>{
           {{"reference", past}, "velmora-cli: unknown topic '" + past + "'\n"},
           {{"reference", "cooking units"}, "velmora-cli: unknown topic 'cooking units'\n"},
           {{"reference", "4", "Asia"}, "velmora-cli: unknown entry 'Asia'\n"},
           {{"reference", "4", "3"}, "velmora-cli: unknown entry '3'\n"},
           {{"reference", "0", "1"}, "velmora-cli: topic '0' has no entries\n"},
           {{"reference", "2", "Europe"}, "velmora-cli: topic '2' has no entries\n"},
           {{"reference", "4", "0", "x"}, "velmora-cli: too many words after the entry\n"},
           {{"reference", "--data"}, "velmora-cli: missing DIR after '--data'\n"},
           {{"reference", "--group"}, "velmora-cli: unknown option '--group'\n"},
       }) {
    EXPECT_THAT(Cli(c.args), Ran(2, "", c.err));
  }
}

TEST(ReferenceCli, ThePictureTopicsPrintTheirPicturesNumbersBeforeTheText) {
  struct Case {
    std::vector<std::string_view> words;
    std::string out;
  };
  const std::vector<Case> cases = {
      {{"5"}, "0\t(All Labels)\n1\tWashing\n2\tDrying\n"},
      {{"5", "0"}, "101\t0\tMachine wash\n102\t110\tHand wash\n120\t0\tTumble dry\n"},
      {{"Clothing care labels", "Drying"}, "120\t0\tTumble dry\n"},
      {{"9"}, "0\tWorld Voltage & Socket Reference\n1\tSocket Reference\n"},
      {{"9", "0"},
       "Country\tVoltage\tFreq.\tSockets\nFrance\t230 V\t50 Hz\tC, E\n"
       "Japan\t100 V\t50/60 Hz\tA, B\nUnited Kingdom\t230 V\t50 Hz\tG\n"
       "United States\t120 V\t60 Hz\tA, B\n"},
      {{"9", "Socket Reference"},
       "101\t102\tType A\n103\t104\tType B\n105\t0\tType C\n106\t0\tType D\n"
       "107\t0\tType E\n108\t0\tType F\n109\t0\tType G\n110\t0\tType H\n"
       "111\t0\tType I\n112\t0\tType J\n113\t0\tType K\n114\t0\tType L\n"
       "115\t0\tType M\n"},
  };
  for (const Case& c : cases) EXPECT_THAT(Reference(c.words), Ran(0, c.out, ""));
}

TEST(ReferenceCli, PictureTopicsWithoutTheirFilesHaveNoEntriesOrRows) {
  const TempFolder empty;
  for (const std::string_view topic : {"5", "9"}) {
    // The voltages' two views are the program's own; only the care labels come from the file.
    EXPECT_THAT(
        Cli({"reference", topic, "--data", empty.path().string()}),
        Ran(0, topic == "5" ? "" : "0\tWorld Voltage & Socket Reference\n1\tSocket Reference\n"));
  }
  const CliRun table = Cli({"reference", "9", "0", "--data", empty.path().string()});
  EXPECT_EQ(table.out, "");
  EXPECT_EQ(Cli({"reference", "5", "0", "--data", empty.path().string()}).status, 2)
      << "no entry 0 without the file";
}

}  // namespace
}  // namespace velmora
