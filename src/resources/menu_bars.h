#pragma once

#include <span>

namespace velmora {

// One soft key of a menu bar: the command it sends (or, with a pop-up, the command it is known
// by), the string it is labelled with and the pop-up of the bar's menu it opens.
struct SoftKeyResource {
  static constexpr int kNoPopup = 0xFFFF;
  static constexpr int kNoImage = 0xFFFE;

  int command = 0;
  int stringId = 0;
  int popupIndex = kNoPopup;
  int image = kNoImage;
  bool enabled = true;

  bool OpensPopup() const { return popupIndex != kNoPopup; }
  // 16: sized to its text; 24: also opens a pop-up.
  int Style() const { return OpensPopup() ? 24 : 16; }
};

struct MenuBarResource {
  int id;
  int menuId;  // the menu whose pop-ups the keys open; 0 for none
  std::span<const SoftKeyResource> keys;
};

}  // namespace velmora
