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
bool IsWhiteSpace(char16_t c);

}  // namespace velmora
