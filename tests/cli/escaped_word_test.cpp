#include "cli/escaped_word.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

TEST(EscapedWord, EscapesControlsStrayBytesAndBackslashOnly) {
  struct Case {
    std::string word;
    std::string shown;
  };
  const Case cases[] = {
      {"km/h", "km/h"},
      {"°C €😀", "°C €😀"},
      {"\x1B[2J", "\\x1B[2J"},
      {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
      {std::string("x\0y", 3), "x\\x00y"},
      {"\x7F", "\\x7F"},
      {"\xC2\x85\xC2\x9B", "\\u0085\\u009B"},
      {"\xC2\xA0", "\xC2\xA0"},
      {"\xFF\x9B", "\\xFF\\x9B"},
      {"\xE2\x82", "\\xE2\\x82"},
      {"\xC0\xAF", "\\xC0\\xAF"},
      {"a\\x1B", "a\\\\x1B"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EscapedWord(c.word), c.shown) << c.shown;
  }
}

TEST(EscapedWord, AFieldHasOnlyTheBackslashTabAndLineBreaksEscaped) {
  EXPECT_EQ(EscapedWord("C:\\dir\tA\r\nB", Escapes::kFieldBreaks), "C:\\\\dir\\tA\\r\\nB");
  const std::string kept = "\x1B[2J\x7F\xC2\x85\xFF\xE2\x82 \u00B0C";
  EXPECT_EQ(EscapedWord(kept, Escapes::kFieldBreaks), kept);
}

}  // namespace
}  // namespace velmora
