#include "resources/menus.h"

#include <array>

namespace velmora {

namespace {

using AreaMenus = std::span<const MenuResource> (*)();

constexpr std::array<AreaMenus, 2> kAreaMenus = {&ShellMenus, &CurrencyMenus};

}  // namespace

const MenuResource* FindMenu(int id) {
  for (AreaMenus menus : kAreaMenus) {
    for (const MenuResource& menu : menus()) {
      if (menu.id == id) return &menu;
    }
  }
  return nullptr;
}

}  // namespace velmora
