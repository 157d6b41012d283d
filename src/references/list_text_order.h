#pragma once

#include <string_view>

namespace velmora {

// The order of sorted lists, spinners and tree branches: letters compare without case and
// without accents first (so "Åland" sorts with the A's), then without case, then by code unit.
bool ListTextLess(std::u16string_view a, std::u16string_view b);

// The lower-case form of a letter of the Latin, Greek and Cyrillic alphabets; other code units
// are returned unchanged.
char16_t FoldCase(char16_t c);

}  // namespace velmora
