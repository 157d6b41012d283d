#pragma once

namespace velmora {

// Character classes of the number readers, the same for every locale.

inline bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// The C locale's white space: blank, tab, line feed, vertical tab, form feed, carriage return.
inline bool IsCSpace(char16_t c) {
  return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// White space of the whole character set, as the wide-character readers skip it.
constexpr bool IsWhiteSpace(char16_t c) {
  switch (c) {
    case 0x0009:
    case 0x000A:
    case 0x000B:
    case 0x000C:
    case 0x000D:
    case 0x0020:
    case 0x0085:
    case 0x00A0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
      return true;
    default:
      return c >= 0x2000 && c <= 0x200A;
  }
}

}  // namespace velmora
