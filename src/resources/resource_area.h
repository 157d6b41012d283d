#pragma once

#include <span>

#include "resources/dialog_templates.h"
#include "resources/menu_bars.h"
#include "resources/menus.h"
#include "resources/string_table.h"

namespace velmora {

// Everything one area of the program (shell, currency, ...) declares: its dialog templates,
// menus, menu bars and strings. Each area lists its own in one place; the registry
// (resource_registry.cpp) lists the areas.
struct ResourceArea {
  std::span<const DialogTemplate> dialogs;
  std::span<const MenuResource> menus;
  std::span<const MenuBarResource> menuBars;
  std::span<const StringEntry> strings;
};

// Every area, in the order they are searched.
std::span<const ResourceArea* const> ResourceAreas();

// Menu `id` or menu bar `id`; nullptr when no area holds it.
const MenuResource* FindMenu(int id);
const MenuBarResource* FindMenuBar(int id);

}  // namespace velmora
