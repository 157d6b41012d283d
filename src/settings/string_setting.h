#pragma once

#include <string>
#include <string_view>

namespace velmora {

class Registry;

// String value `name` under the program's settings key, up to its first zero; empty when there
// is no store, no such value, or a value of another type.
std::u16string ReadStringSetting(Registry* store, std::u16string_view name);

}  // namespace velmora
