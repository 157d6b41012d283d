#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The user's word as a message may show it: control characters (C0, DEL, C1), bytes that are not
// UTF-8 and the backslash are written as escapes, so a message never carries terminal controls
// and every escape reads back one way.
std::string EscapedWord(std::string_view word);

}  // namespace velmora
