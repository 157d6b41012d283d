#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Widens 8-bit text the way the system code page does here: UTF-8 when the whole input is valid
// UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF), Windows-1252 otherwise, so
// legacy files keep reading. The result never has more code units than the input has bytes.
std::u16string DecodeSystemCodePage(std::string_view bytes);

bool IsValidUtf8(std::string_view bytes);

}  // namespace velmora
