#pragma once

#include <span>
#include <string_view>

namespace velmora {

// One entry of a menu resource: a command (command != 0), a pop-up (items not empty) or a
// separator (neither).
struct MenuItem {
  int command = 0;
  std::u16string_view text;
  std::span<const MenuItem> items;

  bool IsSeparator() const { return command == 0 && items.empty(); }
  bool IsPopup() const { return !items.empty(); }
};

// A menu resource: its top-level pop-ups, which soft keys open by index.
struct MenuResource {
  int id;
  std::span<const MenuItem> popups;
};

// Menu `id`, or nullptr. Each area keeps its menus in a file of its own and lists them in
// menus.cpp.
const MenuResource* FindMenu(int id);

std::span<const MenuResource> ShellMenus();
std::span<const MenuResource> CurrencyMenus();

// Commands of menu 128, the converter screen's "Menu".
enum MenuCommand : int {
  kCmdNumberBase = 40027,
  kCmdSexagesimal = 40105,
  kCmdCurrency = 40044,
  kCmdEuroRates = 40039,
  kCmdPrices = 40045,
  kCmdReferences = 40108,
  kCmdCircle = 40055,
  kCmdAreaVolume = 40058,
  kCmdElectrical = 40056,
  kCmdDays = 40054,
  kCmdWindchill = 40068,
  kCmdBodyMass = 40099,
  kCmdTip = 40101,
  kCmdCopyToValue = 40024,
  kCmdPaste = 40025,
  kCmdSwapUnit = 40081,
  kCmdCalculator = 40082,
  kCmdOptions = 40026,
  kCmdAbout = 57664,
  kCmdUnit = 40040,
};

// Commands of menu 107, the currency screen's "Menu" (its Paste is kCmdPaste).
enum CurrencyMenuCommand : int {
  kCmdSwapCurrency = 40081,
  kCmdAboutRates = 40053,
  kCmdDownloadRates = 40052,
  kCmdCopyFirst = 40035,  // 40035 + slot, slots 0 to 3
};

// Position of the "Edit" pop-up inside pop-up 0 of menu 128.
inline constexpr int kEditPopupPosition = 6;

}  // namespace velmora
