#include <array>

#include "resources/menus.h"

namespace velmora {

namespace {

constexpr std::array<MenuItem, 5> kCurrencyEditItems = {{
    {40035, u"Copy", {}},
    {40036, u"Copy", {}},
    {40037, u"Copy", {}},
    {40038, u"Copy", {}},
    {40025, u"Paste", {}},
}};

constexpr std::array<MenuItem, 5> kCurrencyMenuItems = {{
    {40081, u"Swap Currency", {}},
    {40053, u"About Rates", {}},
    {40052, u"Download Rates", {}},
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
