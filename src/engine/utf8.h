#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// A lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
// The same, written at the end of `out`: for texts built from many pieces.
void AppendUtf8(std::string& out, std::u16string_view text);
// Malformed sequences become U+FFFD, so any byte string converts.
std::u16string FromUtf8(std::string_view text);

// Length of the well-formed UTF-8 sequence at `at` (no overlong forms, no surrogates, nothing
// above U+10FFFF) with its code point in `codePoint`; 0 when it is not well formed.
std::size_t Utf8SequenceAt(std::string_view bytes, std::size_t at, char32_t& codePoint);

// Appends a code point as one or two UTF-16 code units.
void AppendUtf16(std::u16string& out, char32_t codePoint);

}  // namespace velmora
