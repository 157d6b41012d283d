#pragma once

// What a failing test prints for the program's UTF-16 texts and for Qt's strings: the text in
// quotes as UTF-8, with escapes for what the eye would not tell apart (control characters, the
// no-break, narrow and zero-width spaces, direction marks, unpaired surrogates). GoogleTest 1.12
// prints a std::u16string with each code unit outside ASCII in hexadecimal, a std::u16string_view
// as a list of code points, a std::span as its bytes and a QString as the bytes of each character.
// Every test program's precompiled header begins with this header (tests/CMakeLists.txt).

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace velmora::testing_support {

// The code points printed as \uXXXX, first and last of each range.
inline constexpr std::array<std::pair<char32_t, char32_t>, 11> kEscapedCodePoints = {{
    {0x0000, 0x001F},  // C0 controls
    {0x007F, 0x00A0},  // delete, C1 controls, no-break space
    {0x00AD, 0x00AD},  // soft hyphen
    {0x061C, 0x061C},  // Arabic letter mark
    {0x180E, 0x180E},  // Mongolian vowel separator
    {0x2000, 0x200F},  // spaces, zero-width characters, direction marks
    {0x2028, 0x202F},  // line and paragraph separators, embeddings, narrow no-break space
    {0x205F, 0x206F},  // medium mathematical space, invisible operators, isolates
    {0x3000, 0x3000},  // ideographic space
    {0xFEFF, 0xFEFF},  // zero-width no-break space
    {0xFFF9, 0xFFFB},  // interlinear annotation
}};

inline bool IsEscaped(char32_t code_point) {
  return std::any_of(kEscapedCodePoints.begin(), kEscapedCodePoints.end(),
                     [code_point](const auto& range) {
                       return range.first <= code_point && code_point <= range.second;
                     });
}

inline void PrintEscape(char32_t code_unit, std::ostream* os) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  *os << "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) *os << kHex[(code_unit >> shift) & 0xF];
}

inline void PrintUtf8(char32_t code_point, std::ostream* os) {
  if (code_point < 0x80) {
    *os << static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    *os << static_cast<char>(0xC0 | code_point >> 6)
        << static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    *os << static_cast<char>(0xE0 | code_point >> 12)
        << static_cast<char>(0x80 | (code_point >> 6 & 0x3F))
        << static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    *os << static_cast<char>(0xF0 | code_point >> 18)
        << static_cast<char>(0x80 | (code_point >> 12 & 0x3F))
        << static_cast<char>(0x80 | (code_point >> 6 & 0x3F))
        << static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

// `text` between `opening` and a closing quote.
inline void PrintUtf16(std::u16string_view text, std::string_view opening, std::ostream* os) {
  *os << opening;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t code_point = text[i];
    const bool high = code_point >= 0xD800 && code_point < 0xDC00;
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      code_point = 0x10000 + ((code_point - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
    const bool unpaired = code_point >= 0xD800 && code_point < 0xE000;
    if (code_point == u'"' || code_point == u'\\') {
      *os << '\\' << static_cast<char>(code_point);
    } else if (code_point == u'\n') {
      *os << "\\n";
    } else if (code_point == u'\t') {
      *os << "\\t";
    } else if (code_point == u'\r') {
      *os << "\\r";
    } else if (unpaired || IsEscaped(code_point)) {
      PrintEscape(code_point, os);
    } else {
      PrintUtf8(code_point, os);
    }
  }
  *os << '"';
}

}  // namespace velmora::testing_support

// GoogleTest looks a type's PrintTo up in the type's own namespace, which for a standard type is
// std, where nothing may be added. Its printer class is what it offers instead, specialised here
// before GoogleTest's own headers can use it.
namespace testing::internal {

template <typename T>
class UniversalPrinter;

template <>
class UniversalPrinter<std::u16string_view> {
 public:
  static void Print(std::u16string_view text, std::ostream* os) {
    velmora::testing_support::PrintUtf16(text, "u\"", os);
  }
};

template <>
class UniversalPrinter<std::u16string> : public UniversalPrinter<std::u16string_view> {};

}  // namespace testing::internal

#include <gtest/gtest.h>

namespace testing::internal {

// GoogleTest 1.12 takes a span for no container (it has no const_iterator).
template <typename T, std::size_t N>
class UniversalPrinter<std::span<T, N>> {
 public:
  static void Print(std::span<T, N> items, std::ostream* os) {
    *os << '{';
    const char* separator = " ";
    for (const auto& item : items) {
      *os << separator;
      UniversalPrint(item, os);
      separator = ", ";
    }
    *os << (items.empty() ? "}" : " }");
  }
};

}  // namespace testing::internal

// Qt's strings are in the global namespace, where GoogleTest finds this PrintTo; a template, so
// that test programs without Qt need none of Qt. A QStringList prints as a list of these.
class QString;

template <std::same_as<QString> Text>
void PrintTo(const Text& text, std::ostream* os) {
  velmora::testing_support::PrintUtf16(
      {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())},
      "\"", os);
}
