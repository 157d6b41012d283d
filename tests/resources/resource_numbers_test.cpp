#include <gtest/gtest.h>

#include "resources/resource_area.h"
#include "resources/resource_numbers.h"

namespace velmora {
namespace {

void ExpectCommandsBelowTheFirstFree(const MenuItem& popup) {
  for (const MenuItem& item : popup.items) {
    if (item.items.empty() && item.command != 0) {
      EXPECT_TRUE(item.command < kFirstFreeCommand || item.command >= kFrameBandFirst)
          << "command " << item.command << ": raise kFirstFreeCommand";
    }
    ExpectCommandsBelowTheFirstFree(item);
  }
}

// A number taken without raising the first free one would be handed out again.
TEST(ResourceNumbers, NoNumberInUseReachesTheFirstFreeOne) {
  const auto belowOrFrame = [](int id) { return id < kFirstFreeDialog || id >= kFrameBandFirst; };
  for (const ResourceArea* area : ResourceAreas()) {
    for (const DialogTemplate& dialog : area->dialogs) {
      EXPECT_LT(dialog.id, kFirstFreeDialog) << "raise kFirstFreeDialog";
      for (const ControlTemplate& control : dialog.controls) {
        EXPECT_LT(control.id, kFirstFreeControl)
            << "dialog " << dialog.id << ": raise kFirstFreeControl";
      }
    }
    for (const MenuResource& menu : area->menus) {
      EXPECT_TRUE(belowOrFrame(menu.id)) << "menu " << menu.id << ": raise kFirstFreeDialog";
      for (const MenuItem& popup : menu.popups) ExpectCommandsBelowTheFirstFree(popup);
    }
    for (const MenuBarResource& bar : area->menuBars) {
      EXPECT_TRUE(belowOrFrame(bar.id)) << "menu bar " << bar.id << ": raise kFirstFreeDialog";
      for (const SoftKeyResource& key : bar.keys) {
        EXPECT_TRUE(key.command < kFirstFreeCommand || key.command >= kFrameBandFirst)
            << "menu bar " << bar.id << " command " << key.command << ": raise kFirstFreeCommand";
      }
    }
    for (const StringEntry& entry : area->strings) {
      EXPECT_TRUE(entry.id < kFirstFreeString || entry.id >= kFrameStringsFirst)
          << "string " << entry.id << ": raise kFirstFreeString";
    }
  }
}

}  // namespace
}  // namespace velmora
