#include "datafile/data_file.h"
#include "datafile/data_file_path.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "engine/code_page.h"
#include "engine/number_text.h"

namespace velmora {
namespace {

using testing_support::TempFolder;
using testing_support::Utf16Bytes;

std::vector<std::u16string> ReadLines(const std::filesystem::path& path, LineRules rules = {}) {
  const auto text = ReadDataText(path);
  if (!text) return {};
  std::vector<std::u16string> lines;
  for (const auto line : SplitDataLines(*text, rules)) lines.emplace_back(line);
  return lines;
}

// The lines of a UTF-16 data file of `bytes` as ScanUtf16DataFileTokens reads them, each line's
// tokens joined by a tab again: the line itself where no tabs lead or run.
std::vector<std::u16string> ScanLines(const std::string& bytes) {
  const TempFolder folder;
  std::vector<std::u16string> lines;
  ScanUtf16DataFileTokens<8>(folder.Write("lines.dat", bytes),
                             [&](std::span<const std::u16string_view> tokens) {
                               std::u16string& line = lines.emplace_back();
                               for (const auto token : tokens) {
                                 if (!line.empty()) line += u'\t';
                                 line += token;
                               }
                             });
  return lines;
}

TEST(RefDataFileTest, EightBitAndUtf16FilesReadToTheSameLines) {
  const TempFolder folder;
  const std::vector<std::u16string> expected = {u"Name\tValue", u"Caf\u00e9\t1", u"x y"};
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"windows-1252", "Name\tValue\r\nCaf\xE9\t1\n\nx y"},
      {"utf-8", "Name\tValue\r\nCaf\xC3\xA9\t1\n\nx y"},
      {"utf-16", Utf16Bytes(u"Name\tValue\r\nCaf\u00e9\t1\n\nx y")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadLines(folder.Write(c.name, c.bytes)), expected);
  }
}

TEST(RefDataFileTest, FilesWithoutTextOpenAsMissing) {
  const TempFolder folder;
  const std::filesystem::path paths[] = {
      folder.path() / "missing.dat",
      folder.Write("empty.dat", ""),
      folder.Write("mark.dat", "\xFF\xFE"),
      folder.Write("mark-odd.dat",
                   "\xFF\xFE"
                   "A"),
      folder.Write("mark-nul.dat", std::string("\xFF\xFE\0\0A\0", 6)),
      folder.path(),
  };
  for (const auto& path : paths) {
    SCOPED_TRACE(path.filename().string());
    RefDataFile file;
    const char* content = file.Open(path);
    EXPECT_EQ(content, nullptr);
    EXPECT_FALSE(file.DecodeText(content).has_value());
  }
}

// No real table comes near the limit; a giant file would hold the screen for seconds.
TEST(RefDataFileTest, FileOverTheSizeLimitOpensAsMissing) {
  const TempFolder folder;
  const auto path = folder.Write("giant.dat", "Name\tValue\r\n");
  std::filesystem::resize_file(path, kMaxDataFileBytes);
  RefDataFile file;
  ASSERT_NE(file.Open(path), nullptr);
  EXPECT_EQ(file.ByteSize(), kMaxDataFileBytes);
  std::filesystem::resize_file(path, kMaxDataFileBytes + 1);
  EXPECT_EQ(file.Open(path), nullptr);
}

// The largest file that comes with the program is 244 KB of 4,554 lines: four times that is
// read, no more, so that any file opens in a moment and holds little memory.
TEST(DataLimitsTest, AFileOfMoreThanAMebibyteIsNotReadAndLinesAfterTheTwentyThousandthAreNot) {
  const TempFolder folder;
  std::string lines;
  for (int i = 0; i < 25000; ++i) lines += "line " + std::to_string(i) + "\n";
  const auto many = folder.Write("many.dat", lines);
  const auto text = ReadDataText(many);
  ASSERT_TRUE(text.has_value());
  const auto split = SplitDataLines(*text);
  ASSERT_EQ(split.size(), 20000u);
  EXPECT_EQ(split.back(), u"line 19999");

  std::u16string wide;
  for (int i = 0; i < 25000; ++i) wide += u"a\tb\r\n";
  EXPECT_EQ(ScanLines(Utf16Bytes(wide)).size(), 20000u);

  const auto giant = folder.Write("giant.dat", std::string(2 << 20, 'x'));
  EXPECT_FALSE(ReadDataText(giant).has_value());
  const auto limit = folder.Write("limit.dat", std::string(1 << 20, 'x'));
  EXPECT_TRUE(ReadDataText(limit).has_value());
}

TEST(RefDataFileTest, Utf16FileSkipsTheMarkAndStopsAtNul) {
  const TempFolder folder;
  const auto path = folder.Write("u.dat", Utf16Bytes(std::u16string(u"ab\0cd", 5)) + "x");
  RefDataFile file;
  const char* content = file.Open(path);
  ASSERT_NE(content, nullptr);
  EXPECT_TRUE(file.IsUtf16());
  EXPECT_EQ(file.ByteSize(), 13u);
  EXPECT_EQ(file.ContentSize(), 11u);
  EXPECT_EQ(content[0], 'a');
  EXPECT_EQ(file.DecodeText(content), u"ab");
}

TEST(RefDataFileTest, NulByteEndsEightBitText) {
  const TempFolder folder;
  RefDataFile file;
  const char* content = file.Open(folder.Write("n.dat", std::string("ab\0\xE9", 4)));
  ASSERT_NE(content, nullptr);
  EXPECT_FALSE(file.IsUtf16());
  EXPECT_EQ(file.ByteSize(), 4u);
  EXPECT_EQ(file.DecodeText(content), u"ab");
}

TEST(RefDataFileTest, CloseReleasesAndIsHarmlessTwice) {
  const TempFolder folder;
  RefDataFile file;
  const char* content = file.Open(folder.Write("c.dat", Utf16Bytes(u"abc")));
  ASSERT_NE(content, nullptr);
  file.Close();
  file.Close();
  EXPECT_EQ(file.ByteSize(), 0u);
  EXPECT_FALSE(file.IsUtf16());
  EXPECT_FALSE(file.DecodeText(content).has_value());
}

TEST(ReadDataTextTest, GivesTheTextOfEveryFileThatOpensAndDecodesAndNoneForTheRest) {
  const TempFolder folder;
  const auto atLimit = folder.Write("limit.dat", "ab");
  std::filesystem::resize_file(atLimit, kMaxDataFileBytes);
  const auto overLimit = folder.Write("giant.dat", "ab");
  std::filesystem::resize_file(overLimit, kMaxDataFileBytes + 1);
  struct Case {
    const char* name;
    std::filesystem::path path;
    std::optional<std::u16string> expected;
  };
  const Case cases[] = {
      {"windows-1252", folder.Write("cp.dat", "Caf\xE9\r\nx"), u"Caf\u00e9\r\nx"},
      {"utf-8", folder.Write("u8.dat", "Caf\xC3\xA9"), u"Caf\u00e9"},
      {"utf-16", folder.Write("u16.dat", Utf16Bytes(u"Caf\u00e9\r\n")), u"Caf\u00e9\r\n"},
      {"nul ends the text", folder.Write("nul.dat", std::string("ab\0cd", 5)), u"ab"},
      {"at the size limit", atLimit, u"ab"},
      {"over the size limit", overLimit, std::nullopt},
      {"missing", folder.path() / "missing.dat", std::nullopt},
      {"empty", folder.Write("empty.dat", ""), std::nullopt},
      {"mark alone", folder.Write("mark.dat", "\xFF\xFE"), std::nullopt},
      {"a folder", folder.path(), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadDataText(c.path), c.expected);
  }
}

TEST(RefDataPathTest, FileBesideTheProgramIsFoundThere) {
  const auto program = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(RefDataPath(program.filename().string()), program);
  EXPECT_EQ(RefDataPath("NoSuchFile.dat"), program.parent_path() / "NoSuchFile.dat");
}

TEST(RefDataPathTest, BesideTheProgramThenBesideItsBinFolderThenUnderTheBuiltInPrefix) {
  const TempFolder folder;
  for (const char* dir : {"moved/bin", "moved/share/velmora", "prefix/share/velmora"}) {
    std::filesystem::create_directories(folder.path() / dir);
  }
  for (const char* file :
       {"moved/bin/a.dat", "moved/share/velmora/a.dat", "moved/share/velmora/b.dat",
        "prefix/share/velmora/a.dat", "prefix/share/velmora/b.dat", "prefix/share/velmora/c.dat"}) {
    folder.Write(file, "x");
  }
  const auto bin = folder.path() / "moved/bin";
  const auto prefix = folder.path() / "prefix";
  EXPECT_EQ(FindDataFile("a.dat", bin, prefix), bin / "a.dat");
  EXPECT_EQ(FindDataFile("b.dat", bin, prefix), folder.path() / "moved/share/velmora/b.dat");
  EXPECT_EQ(FindDataFile("c.dat", bin, prefix), prefix / "share/velmora/c.dat");
  EXPECT_EQ(FindDataFile("d.dat", bin, prefix), bin / "d.dat");
}

TEST(CodePageTest, DecodesUtf8OnlyWhenTheWholeInputIsValid) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u16string expected;
  };
  const Case cases[] = {
      {"latin e acute", "caf\xE9", u"caf\u00e9"},
      {"undefined bytes", "\x81\x8D\x8F\x90\x9D", u"\u0081\u008d\u008f\u0090\u009d"},
      {"euro and quotes", "\x80\x93\x9F", u"\u20ac\u201c\u0178"},
      {"utf-8", "caf\xC3\xA9 \xE2\x82\xAC", u"caf\u00e9 \u20ac"},
      {"utf-8 beyond the BMP", "\xF0\x9F\x98\x80", u"\U0001F600"},
      {"one bad byte spoils utf-8", "\xC3\xA9\xE9", u"\u00c3\u00a9\u00e9"},
      {"overlong", "\xC0\xAF", u"\u00c0\u00af"},
      {"surrogate", "\xED\xA0\x80", u"\u00ed\u00a0\u20ac"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", u"\u00f4\u0090\u20ac\u20ac"},
      {"truncated", "a\xE2\x82", u"a\u00e2\u201a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeSystemCodePage(c.bytes), c.expected);
  }
}

TEST(SplitDataLinesTest, EveryRunOfLineEndsIsOneBreak) {
  const auto lines = SplitDataLines(u"\r\none\rtwo\n\n\r\nthree\r\n\r\nlast");
  EXPECT_EQ(lines, (std::vector<std::u16string_view>{u"one", u"two", u"three", u"last"}));
  EXPECT_TRUE(SplitDataLines(u"\r\n\n").empty());
  EXPECT_TRUE(SplitDataLines(u"").empty());
}

TEST(SplitDataLinesTest, ShortLineStopsTheReading) {
  const std::u16string text = u"abc\r\nde\r\nfgh";
  EXPECT_EQ(SplitDataLines(text, {.stopAtShortLine = true}),
            (std::vector<std::u16string_view>{u"abc"}));
  EXPECT_EQ(SplitDataLines(text).size(), 3u);
}

TEST(SplitDataLinesTest, LongLinesAreCutTo127) {
  const std::u16string l128(128, u'a'), l129(129, u'b'), l200(200, u'c');
  const std::u16string text = l128 + u"\n" + l129 + u"\n" + l200;
  const auto lines = SplitDataLines(text, {.cutLongLines = true});
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], l128);
  EXPECT_EQ(lines[1], l129.substr(0, 127));
  EXPECT_EQ(lines[2], l200.substr(0, 127));
  EXPECT_EQ(SplitDataLines(l200)[0].size(), 200u);
}

TEST(SplitDataLinesTest, NulEndsTheText) {
  EXPECT_EQ(SplitDataLines(std::u16string_view(u"abc\ndef\0\nghi", 12)),
            (std::vector<std::u16string_view>{u"abc", u"def"}));
  EXPECT_EQ(SplitDataLines(std::u16string_view(u"abc\n\0def", 8)),
            (std::vector<std::u16string_view>{u"abc"}));
}

TEST(ScanUtf16LinesTest, ReadsOnlyLinesEndedByCrLf) {
  using Lines = std::vector<std::u16string>;
  EXPECT_EQ(ScanLines(Utf16Bytes(u"one\r\n\r\ntwo\r\nlast", false)), (Lines{u"one", u"two"}));
  // The code unit after CR is skipped whatever it is.
  EXPECT_EQ(ScanLines(Utf16Bytes(u"a\rxb\r\n", false)), (Lines{u"a", u"b"}));
  EXPECT_EQ(ScanLines(Utf16Bytes(u"a\r\nb\n", false)), (Lines{u"a"}));
  EXPECT_EQ(ScanLines(Utf16Bytes(std::u16string(u"a\r\nb\0\r\n", 7), false)), (Lines{u"a"}));
  EXPECT_EQ(ScanLines(Utf16Bytes(std::u16string(u"a\r\0b\r\n", 6), false)), (Lines{u"a"}))
      << "a NUL ends the text even where a CR skips it";
  EXPECT_TRUE(ScanLines("").empty());
}

// Code units with a CR or a tab in either byte are text; a NUL anywhere ends the text.
TEST(ScanUtf16LinesTest, CodeUnitsThatShareAByteWithCrOrTabAreText) {
  using Lines = std::vector<std::u16string>;
  const std::u16string look = u"\u0D09\u090D\u0D0D\u0909";
  EXPECT_EQ(ScanLines(Utf16Bytes(look + u"\tx\r\n" + look + u"\r\n", false)),
            (Lines{look + u"\tx", look}));
  std::array<std::u16string_view, 3> tokens;
  const std::u16string line = look + u"\t\t" + look + u"\ty";
  ASSERT_EQ(FirstTabTokens(line, tokens), 3u);
  EXPECT_EQ(tokens[0], look);
  EXPECT_EQ(tokens[1], look);
  EXPECT_EQ(tokens[2], u"y");
  for (std::size_t nul = 0; nul < 40; ++nul) {
    std::u16string text;
    for (std::size_t i = 0; i < 40; ++i) text += i == nul ? u'\0' : u'\u0100';
    const auto lines = ScanLines(Utf16Bytes(u"a\r\n" + text + u"\r\n", false));
    ASSERT_EQ(lines.size(), 1u) << "NUL at " << nul;
  }
}

TEST(RefDataFileTest, CodeUnitsAreTheContentInPlaceCutAtNul) {
  const TempFolder folder;
  RefDataFile file;
  ASSERT_NE(file.Open(folder.Write("u.dat", Utf16Bytes(std::u16string(u"ab\r\ncd\0ef", 9)))),
            nullptr);
  EXPECT_EQ(file.CodeUnits(), u"ab\r\ncd");
  ASSERT_NE(file.Open(folder.Write("odd.dat", std::string("a\0b\0c", 5))), nullptr);
  EXPECT_EQ(file.CodeUnits(), u"ab")
      << "without a mark the bytes are read as code units, the odd one left";
  file.Close();
  EXPECT_TRUE(file.CodeUnits().empty());
}

TEST(ScanUtf16LinesTest, LongLinesArriveWhole) {
  const std::u16string line(3000, u'q');
  const auto lines = ScanLines(Utf16Bytes(u"x\r\n" + line + u"\r\ny\r\n", false));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], line);
  EXPECT_EQ(lines[2], u"y");
}

// The file is read through a buffer far smaller than it: lines, tokens, CR LF pairs and a line
// longer than the buffer fall across its edge, and every buffer gives what the whole text does.
TEST(ScanUtf16LinesTest, EveryBufferGivesTheLinesOfTheWholeText) {
  const TempFolder folder;
  std::u16string text;
  std::vector<std::u16string> expected;
  for (int n = 0; n < 200; ++n) {
    std::u16string line = u"city" + std::u16string(static_cast<std::size_t>(n % 23), u'x') +
                          u"\t\tland\t" + std::u16string(1, static_cast<char16_t>(u'0' + n % 10));
    if (n == 77) line += std::u16string(5000, u'q');
    text += line + u"\r\n";
    expected.push_back(line);
  }
  text += u"\r\nlast line, no CR";
  const auto path = folder.Write("edges.dat", Utf16Bytes(text));
  for (const std::size_t buffer : {std::size_t{4}, std::size_t{6}, std::size_t{7}, std::size_t{64},
                                   std::size_t{1000}, kUtf16LineBufferBytes}) {
    SCOPED_TRACE(buffer);
    std::vector<std::u16string> lines;
    std::array<std::u16string_view, 2> tokens;
    ForEachUtf16Line(
        path, tokens,
        [&](std::u16string_view line, std::size_t count) {
          lines.emplace_back(line);
          ASSERT_EQ(count, 2u);
          EXPECT_TRUE(tokens[0].starts_with(u"city"));
          EXPECT_EQ(tokens[1], u"land");
        },
        buffer);
    EXPECT_EQ(lines, expected);
  }
}

TEST(ScanUtf16LinesTest, AFileByItsPathGivesItsLinesAndWhatRefDataFileRefusesNone) {
  const TempFolder folder;
  EXPECT_EQ(ScanLines(Utf16Bytes(u"112\tPolice\r\n999\r\n")),
            (std::vector<std::u16string>{u"112\tPolice", u"999"}));
  const auto giant = folder.Write("giant.dat", Utf16Bytes(u"a\r\n"));
  std::filesystem::resize_file(giant, kMaxDataFileBytes + 1);
  for (const auto& path : {folder.path() / "missing.dat", folder.path(), giant}) {
    SCOPED_TRACE(path.filename().string());
    std::size_t lines = 0;
    ScanUtf16DataFileTokens<1>(path, [&](std::span<const std::u16string_view>) { ++lines; });
    EXPECT_EQ(lines, 0u);
  }
}

TEST(ScanUtf16LinesTest, TokensAreTheFirstRunsBetweenTabs) {
  const TempFolder folder;
  std::vector<std::u16string> tokens;
  ScanUtf16DataFileTokens<3>(folder.Write("x.dat", Utf16Bytes(u"\tcity\t\tland\t7\t8\r\n")),
                             [&](std::span<const std::u16string_view> found) {
                               tokens.assign(found.begin(), found.end());
                             });
  EXPECT_EQ(tokens, (std::vector<std::u16string>{u"city", u"land", u"7"}))
      << "runs of tabs are one separator";
}

TEST(FieldsTest, TabFieldsSplitsByPosition) {
  using Fields = std::vector<std::u16string_view>;
  struct Case {
    std::u16string_view line;
    int n;
    Fields expected;
  };
  const Case cases[] = {
      {u"x\ty\t\tz", 4, {u"x", u"y", u"", u"z"}},
      {u"x\ty\tw\tz\tv", 4, {u"x", u"y", u"w", u"z\tv"}},
      {u"plain", 4, {u"", u"", u"", u"plain"}},
      {u"x\tz", 4, {u"x", u"", u"x", u"z"}},
      {u"a\tb", 2, {u"a", u"b"}},
      {u"\t", 2, {u"", u""}},
      {u"a\tb\tc", 1, {u"a\tb\tc"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line.begin(), c.line.end()));
    EXPECT_EQ(TabFields(c.line, c.n), c.expected);
  }
}

TEST(FieldsTest, TabTokensDropEmptyFields) {
  using Tokens = std::vector<std::u16string_view>;
  const auto tokens = [](std::u16string_view line) {
    std::array<std::u16string_view, 4> found;
    return Tokens(found.begin(), found.begin() + FirstTabTokens(line, found));
  };
  EXPECT_EQ(tokens(u"x\t\tz"), (Tokens{u"x", u"z"}));
  EXPECT_EQ(tokens(u"\t\ta\tb c\t"), (Tokens{u"a", u"b c"}));
  EXPECT_TRUE(tokens(u"\t\t").empty());
}

TEST(FieldsTest, FixedColumnsTrimsOnlyTheName) {
  const std::u16string name41 = u"Germany" + std::u16string(34, u' ');
  auto fields = FixedColumns(name41, 41);
  EXPECT_EQ(fields.name, u"Germany");
  EXPECT_TRUE(fields.value.empty());

  const std::u16string withValue = name41 + u" +49 ";
  fields = FixedColumns(withValue, 41);
  EXPECT_EQ(fields.name, u"Germany");
  EXPECT_EQ(fields.value, u" +49 ");

  fields = FixedColumns(u"Chad \t\u00a0", 41);
  EXPECT_EQ(fields.name, u"Chad");
  EXPECT_TRUE(fields.value.empty());
}

TEST(FieldsTest, WholeNumberFieldsReadLikeWtol) {
  struct Case {
    std::u16string_view text;
    std::int32_t expected;
  };
  const Case cases[] = {
      {u"42", 42},
      {u"  \t-17x", -17},
      {u"+8", 8},
      {u"12.7", 12},
      {u"abc", 0},
      {u"", 0},
      {u"- 5", 0},
      {u"0031", 31},
      {u"99999999999", 2147483647},
      {u"-99999999999", -2147483647 - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    EXPECT_EQ(ParseIntegerText(c.text), c.expected);
  }
}

}  // namespace
}  // namespace velmora
