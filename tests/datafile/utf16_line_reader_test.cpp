#include "datafile/utf16_line_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "datafile/data_file.h"

namespace velmora {
namespace {

using testing_support::TempFolder;
using testing_support::Utf16Bytes;
using Lines = std::vector<std::u16string>;

// Each line, then its first three tokens, a line of its own each.
Lines StreamedLines(const std::filesystem::path& path) {
  Lines lines;
  ScanUtf16DataFile(path, [&](std::u16string_view line) { lines.emplace_back(line); });
  ScanUtf16DataFileTokens<3>(path, [&](std::span<const std::u16string_view> tokens) {
    lines.emplace_back(u"tokens:");
    lines.insert(lines.end(), tokens.begin(), tokens.end());
  });
  return lines;
}

// What the same file gives read whole and split by FirstTabTokens: the rule the small buffer
// must keep.
Lines WholeLines(const std::filesystem::path& path) {
  RefDataFile file;
  file.Open(path);
  Lines lines;
  std::vector<std::u16string_view> views;
  ScanUtf16Units(file.Units(), [&](std::u16string_view line) { views.push_back(line); });
  lines.assign(views.begin(), views.end());
  for (const auto line : views) {
    std::array<std::u16string_view, 3> tokens;
    const std::size_t count = FirstTabTokens(line, tokens);
    lines.emplace_back(u"tokens:");
    lines.insert(lines.end(), tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(count));
  }
  return lines;
}

// The first buffer holds 8,192 units; these texts put CRs, the unit a CR skips, NULs, an odd
// byte and a line longer than the buffer on and around its edges.
TEST(Utf16LineReaderTest, ReadsEveryFileAsItsWholeUnitsRead) {
  constexpr std::size_t kBuffer = 8192;
  const auto filler = [](std::size_t units) { return std::u16string(units, u'\u0441'); };
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"a line per buffer edge",
       Utf16Bytes(filler(kBuffer - 2) + u"\r\nab\r\n" + filler(kBuffer - 3) + u"\r\ncd\r\n")},
      {"CR last in the buffer", Utf16Bytes(filler(kBuffer - 2) + u"\r\txy\r\n")},
      {"CR ends the buffer, no mark", Utf16Bytes(filler(kBuffer - 1) + u"\rzw\r\n", false)},
      {"longer than two buffers",
       Utf16Bytes(u"s\r\n" + filler(2 * kBuffer + 5) + u"\r\n" + u"t\r\n")},
      {"NUL in the second buffer",
       Utf16Bytes(filler(kBuffer + 3) + u"\r\nq\r\n" + std::u16string(1, u'\0') + u"r\r\n")},
      {"NUL right after a CR", Utf16Bytes(std::u16string(u"a\r\0b\r\n", 6))},
      {"odd byte at the end", Utf16Bytes(u"a\r\nb\r\n") + "c"},
      {"mark only", "\xFF\xFE"},
      {"tokens", Utf16Bytes(u"\tcity\t\tland\t7\t8\r\n\t\t\r\n" + filler(kBuffer - 20) + u"\t" +
                            filler(30) + u"\t\r\n")},
      {"no line end", Utf16Bytes(filler(kBuffer + 9))},
  };
  const TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = folder.Write("lines.dat", c.bytes);
    EXPECT_EQ(StreamedLines(path), WholeLines(path));
  }
  Lines lines;
  ScanUtf16DataFile(folder.Write("x.dat", cases[4].bytes),
                    [&](std::u16string_view line) { lines.emplace_back(line); });
  EXPECT_EQ(lines, (Lines{filler(kBuffer + 3), u"q"}));
  lines.clear();
  ScanUtf16DataFileTokens<3>(folder.Write("x.dat", Utf16Bytes(u"\tcity\t\tland\t7\t8\r\n")),
                             [&](std::span<const std::u16string_view> tokens) {
                               lines.assign(tokens.begin(), tokens.end());
                             });
  EXPECT_EQ(lines, (Lines{u"city", u"land", u"7"})) << "runs of tabs are one separator";
}

TEST(Utf16LineReaderTest, StopsAfterTheLineLimit) {
  std::u16string text;
  for (std::size_t i = 0; i < kMaxDataLines + 5; ++i) text += u"x\r\n";
  const TempFolder folder;
  std::size_t lines = 0;
  ScanUtf16DataFile(folder.Write("many.dat", Utf16Bytes(text)),
                    [&](std::u16string_view) { ++lines; });
  EXPECT_EQ(lines, kMaxDataLines);
}

TEST(Utf16LineReaderTest, WhatRefDataFileRefusesHasNoLines) {
  const TempFolder folder;
  const auto giant = folder.Write("giant.dat", Utf16Bytes(u"a\r\n"));
  std::filesystem::resize_file(giant, kMaxDataFileBytes + 1);
  for (const auto& path : {folder.path() / "missing.dat", folder.path(), giant}) {
    SCOPED_TRACE(path.filename().string());
    EXPECT_TRUE(StreamedLines(path).empty());
  }
}

}  // namespace
}  // namespace velmora
