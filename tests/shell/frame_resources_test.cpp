#include <gtest/gtest.h>

#include "resources/dialog_templates.h"
#include "resources/menu_bars.h"
#include "resources/menus.h"
#include "resources/string_table.h"

namespace velmora {
namespace {

TEST(FrameResources, MenuBarsDecodeToTheirKeys) {
  struct Key {
    int command;
    std::u16string_view text;
    int popup;
  };
  struct Case {
    int id;
    int menu;
    std::vector<Key> keys;
  };
  const std::vector<Case> cases = {
      {59137, 0, {{59280, u"Done", 0xFFFF}}},
      {59139, 0, {{59280, u"Done", 0xFFFF}, {59281, u"Cancel", 0xFFFF}}},
      {59394, 128, {{40040, u"Unit", 0xFFFF}, {59282, u"Menu", 0}}},
      {107, 107, {{59280, u"Done", 0xFFFF}, {59282, u"Menu", 0}}},
      {108, 108, {{59280, u"Done", 0xFFFF}, {59282, u"Menu", 0}}},
      {109, 0, {{59280, u"Done", 0xFFFF}, {1049, u"Clear All", 0xFFFF}}},
      {116, 116, {{59280, u"Done", 0xFFFF}, {59282, u"Menu", 0}}},
      {120, 0, {{59280, u"Done", 0xFFFF}, {114, u"About", 0xFFFF}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const auto bar = DecodeMenuBar(MenuBarResource(c.id));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->menuId, c.menu);
    ASSERT_EQ(bar->keys.size(), c.keys.size());
    for (std::size_t k = 0; k < c.keys.size(); ++k) {
      EXPECT_EQ(bar->keys[k].command, c.keys[k].command);
      EXPECT_TRUE(LoadResourceString(bar->keys[k].stringId) == c.keys[k].text);
      EXPECT_EQ(bar->keys[k].popupIndex, c.keys[k].popup);
      EXPECT_EQ(bar->keys[k].style, c.keys[k].popup == 0 ? 24 : 16);
    }
  }
}

TEST(FrameResources, TruncatedOrMissingMenuBarDoesNotDecode) {
  EXPECT_TRUE(MenuBarResource(4242).empty());
  EXPECT_FALSE(DecodeMenuBar(MenuBarResource(4242)));
  const std::uint16_t shortBar[] = {0, 2, 0xFFFE, 59280, 4, 16, 59280, 0, 0xFFFF};
  EXPECT_FALSE(DecodeMenuBar(shortBar));
}

TEST(FrameResources, ConverterMenuHoldsEveryCommandInPlace) {
  const MenuResource* menu = FindMenu(128);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->popups.size(), 1u);
  const auto& items = menu->popups[0].items;
  ASSERT_EQ(items.size(), 10u);
  EXPECT_EQ(items[0].command, 40081);
  EXPECT_TRUE(items[1].IsSeparator());
  EXPECT_TRUE(items[kEditPopupPosition].text == u"Edit");
  EXPECT_EQ(items[kEditPopupPosition].items[0].command, 40024);
  EXPECT_EQ(items[kEditPopupPosition].items[1].command, 40025);
  EXPECT_EQ(items[2].items.size(), 7u);
  EXPECT_EQ(items[4].items.size(), 7u);
  EXPECT_EQ(items[9].command, 57664);
  EXPECT_EQ(FindMenu(999), nullptr);
}

TEST(FrameResources, StringsAndTemplates) {
  EXPECT_TRUE(LoadResourceString(3) == u"From:");
  EXPECT_TRUE(LoadResourceString(128) == u"Velmora Standard");
  EXPECT_TRUE(LoadResourceString(100) == u"(Unlimited)");
  EXPECT_TRUE(LoadResourceString(5).empty());
  const DialogTemplate* converter = FindDialogTemplate(kDlgConverter);
  ASSERT_NE(converter, nullptr);
  EXPECT_EQ(converter->controls.size(), 6u);
  EXPECT_TRUE(FindDialogTemplate(kDlgAbout)->caption == u"About");
  EXPECT_EQ(FindDialogTemplate(1), nullptr);
}

}  // namespace
}  // namespace velmora
