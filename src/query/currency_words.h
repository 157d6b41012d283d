#pragma once

#include <string_view>

namespace velmora {

// The code of the currency a symbol ("€", "$") or a common name ("euros", "US dollars", "pounds
// sterling") stands for, compared by key; empty for any other text. "$" is the US dollar, "¥"
// the yen.
std::u16string_view CurrencyCodeFor(std::u16string_view text);

}  // namespace velmora
