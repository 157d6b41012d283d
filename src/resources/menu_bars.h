#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace velmora {

// One soft key of a menu bar resource (7 words each in the raw data).
struct SoftKeySpec {
  int image = 0xFFFE;  // 0xFFFE: none
  int command = 0;
  int state = 4;   // 4: enabled
  int style = 16;  // 16: sized to its text; 24: also opens a pop-up
  int stringId = 0;
  int popupIndex = 0xFFFF;  // index of the pop-up in the menu resource; 0xFFFF: none

  bool OpensPopup() const { return popupIndex != 0xFFFF; }
};

struct MenuBarSpec {
  int menuId = 0;  // the menu resource whose pop-ups the keys open
  std::vector<SoftKeySpec> keys;
};

// The raw 16-bit words of menu bar resource `id`: menu number, key count, then 7 words per key.
// Empty when there is no such resource.
std::span<const std::uint16_t> MenuBarResource(int id);

// Reads the raw words; nullopt when they are shorter than their key count says.
std::optional<MenuBarSpec> DecodeMenuBar(std::span<const std::uint16_t> words);

inline constexpr int kMenuBarDone = 59137;
inline constexpr int kMenuBarDoneCancel = 59139;
inline constexpr int kMenuBarConverter = 59394;
inline constexpr int kMenuBarCurrency = 107;

// The command of a soft key that only opens its pop-up.
inline constexpr int kCmdSoftKeyMenu = 59282;

}  // namespace velmora
