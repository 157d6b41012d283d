#pragma once

#include <string_view>

namespace velmora {

struct StringEntry {
  int id;
  std::u16string_view text;
};

// The text of string `id` in the installed language (text_translation.h); empty when no area
// holds it.
std::u16string_view LoadResourceString(int id);

}  // namespace velmora
