#include "cli/escaped_word.h"

#include <cstdint>
#include <cstdio>

#include "engine/utf8.h"

namespace velmora {

namespace {

void AppendEscape(std::string& out, const char* format, unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, format, value);
  out += text;
}

}  // namespace

std::string EscapedWord(std::string_view word, Escapes escapes) {
  const bool allControls = escapes == Escapes::kAllControls;
  std::string out;
  out.reserve(word.size());
  for (std::size_t i = 0; i < word.size();) {
    char32_t c = 0;
    const std::size_t length = Utf8SequenceAt(word, i, c);
    if (length == 0) {
      if (allControls) {
        AppendEscape(out, "\\x%02X", static_cast<std::uint8_t>(word[i]));
      } else {
        out += word[i];
      }
      ++i;
      continue;
    }
    if (c == U'\\') {
      out += "\\\\";
    } else if (c == U'\n') {
      out += "\\n";
    } else if (c == U'\t') {
      out += "\\t";
    } else if (c == U'\r') {
      out += "\\r";
    } else if (allControls && (c < 0x20 || c == 0x7F)) {
      AppendEscape(out, "\\x%02X", static_cast<unsigned>(c));
    } else if (allControls && c >= 0x80 && c <= 0x9F) {
      AppendEscape(out, "\\u%04X", static_cast<unsigned>(c));
    } else {
      out.append(word, i, length);
    }
    i += length;
  }
  return out;
}

}  // namespace velmora
