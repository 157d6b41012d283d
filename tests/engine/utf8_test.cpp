#include <gtest/gtest.h>

#include "engine/utf8.h"

namespace velmora {
namespace {

TEST(Utf8, RoundTripsEveryPlane) {
  const std::u16string text = u"km/h °C m³ € 𝄞";
  EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
  EXPECT_EQ(ToUtf8(u"°C"),
            "\xC2\xB0"
            "C");
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
  struct Case {
    std::string bytes;
    std::u16string expected;
  };
  const Case cases[] = {
      {"a\xE9z", u"a\uFFFDz"},                            // a Windows-1252 byte
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong "/"
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"ab\xE2\x82", u"ab\uFFFD\uFFFD"},                  // cut off at the end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(FromUtf8(c.bytes), c.expected);
  }
  EXPECT_EQ(ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");  // a lone surrogate
}

}  // namespace
}  // namespace velmora
