#pragma once

#include <string>
#include <string_view>

namespace velmora {

std::string ToUtf8(std::u16string_view text);
// Malformed sequences become U+FFFD, so any byte string converts.
std::u16string FromUtf8(std::string_view text);

}  // namespace velmora
