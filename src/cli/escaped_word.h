#pragma once

#include <string>
#include <string_view>

namespace velmora {

// What a text written on one line has escaped. The backslash, the tab and the line breaks are
// always written \\, \t, \n, \r.
enum class Escapes {
  // A word a message shows: every control character (C0, DEL, C1) and every byte that is not
  // UTF-8 as well, so a message never carries terminal controls and every escape reads back one
  // way.
  kAllControls,
  // A field of tab-separated output: nothing else, so the text stays as it is but for what would
  // break its line or its field.
  kFieldBreaks,
};

std::string EscapedWord(std::string_view word, Escapes escapes = Escapes::kAllControls);

}  // namespace velmora
