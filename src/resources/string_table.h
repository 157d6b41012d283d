#pragma once

#include <string_view>

namespace velmora {

struct StringEntry {
  int id;
  std::u16string_view text;
};

// The text of string `id`; empty when no area holds it.
std::u16string_view LoadResourceString(int id);

}  // namespace velmora
