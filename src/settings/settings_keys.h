#pragma once

#include <string_view>

namespace velmora {

// Where the program's settings live in the store.
inline constexpr std::u16string_view kSettingsKey = u"Software\\VelmoraStd";
inline constexpr std::u16string_view kSelectionKey = u"Software\\VelmoraStd\\Selection";
inline constexpr std::u16string_view kMoneyKey = u"Software\\VelmoraStd\\Money";

}  // namespace velmora
