#include <array>

#include "resources/menus.h"

namespace velmora {

namespace {

constexpr std::array<MenuItem, 5> kCurrencyEditItems = {{
    {kCmdCopyFirst, u"Copy", {}},
    {kCmdCopyFirst + 1, u"Copy", {}},
    {kCmdCopyFirst + 2, u"Copy", {}},
    {kCmdCopyFirst + 3, u"Copy", {}},
    {kCmdPaste, u"Paste", {}},
}};

constexpr std::array<MenuItem, 5> kCurrencyMenuItems = {{
    {kCmdSwapCurrency, u"Swap Currency", {}},
    {kCmdAboutRates, u"About Rates", {}},
    {kCmdDownloadRates, u"Download Rates", {}},
    {},
    {0, u"Edit", kCurrencyEditItems},
}};

constexpr std::array<MenuItem, 1> kMenu107 = {{{0, u"Menu", kCurrencyMenuItems}}};

constexpr std::array<MenuResource, 1> kCurrencyMenus = {{{107, kMenu107}}};

}  // namespace

std::span<const MenuResource> CurrencyMenus() {
  return kCurrencyMenus;
}

}  // namespace velmora
