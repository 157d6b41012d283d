#pragma once

#include <span>
#include <string_view>

namespace velmora {

// One entry of a menu resource: a command (command != 0), a pop-up (items not empty, or items
// from its page) or a separator (neither).
struct MenuItem {
  int command = 0;
  std::u16string_view text;
  std::span<const MenuItem> items;
  // A pop-up whose items its page gives (FullScreenDialog::pageMenuItems), `command` naming it:
  // for items that a higher layer lists.
  bool itemsFromPage = false;

  bool IsSeparator() const { return command == 0 && items.empty(); }
  bool IsPopup() const { return !items.empty() || itemsFromPage; }
};

// A menu resource: its top-level pop-ups, which soft keys open by index.
struct MenuResource {
  int id;
  std::span<const MenuItem> popups;
};

}  // namespace velmora
