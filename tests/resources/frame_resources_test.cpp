#include <gtest/gtest.h>

#include <set>
#include <string>

#include "resources/currency_resources.h"
#include "resources/resource_area.h"
#include "resources/shell_resources.h"

namespace velmora {
namespace {

TEST(FrameResources, MenuBarsHoldTheirKeys) {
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
    const MenuBarResource* bar = FindMenuBar(c.id);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->menuId, c.menu);
    ASSERT_EQ(bar->keys.size(), c.keys.size());
    for (std::size_t k = 0; k < c.keys.size(); ++k) {
      EXPECT_EQ(bar->keys[k].command, c.keys[k].command);
      EXPECT_TRUE(LoadResourceString(bar->keys[k].stringId) == c.keys[k].text);
      EXPECT_EQ(bar->keys[k].popupIndex, c.keys[k].popup);
      EXPECT_EQ(bar->keys[k].Style(), c.keys[k].popup == 0 ? 24 : 16);
    }
  }
}

TEST(FrameResources, MissingMenuBarIsNone) {
  EXPECT_EQ(FindMenuBar(4242), nullptr);
}

// A number used twice within one kind would make one of the two resources unreachable.
TEST(FrameResources, NoAreaRepeatsANumberOfAnother) {
  std::set<int> dialogs, menus, bars, strings;
  for (const ResourceArea* area : ResourceAreas()) {
    for (const DialogTemplate& d : area->dialogs) {
      EXPECT_TRUE(dialogs.insert(d.id).second) << "dialog " << d.id;
      std::set<int> controls;
      for (const ControlTemplate& c : d.controls) {
        if (c.id != kNoControl) {
          EXPECT_TRUE(controls.insert(c.id).second) << "dialog " << d.id << " control " << c.id;
        }
      }
    }
    for (const MenuResource& m : area->menus) EXPECT_TRUE(menus.insert(m.id).second) << m.id;
    for (const MenuBarResource& b : area->menuBars) EXPECT_TRUE(bars.insert(b.id).second) << b.id;
    for (const StringEntry& e : area->strings) EXPECT_TRUE(strings.insert(e.id).second) << e.id;
  }
}

TEST(FrameResources, ConverterMenuHoldsEveryCommandInPlace) {
  const MenuResource* menu = FindMenu(128);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->popups.size(), 1u);
  const auto& items = menu->popups[0].items;
  ASSERT_EQ(items.size(), 10u);
  EXPECT_EQ(items[0].command, 40081);
  EXPECT_TRUE(items[1].IsSeparator());
  EXPECT_TRUE(items[ConverterCmd::kEditPosition].text == u"Edit");
  EXPECT_EQ(items[ConverterCmd::kEditPosition].items[0].command, 40024);
  EXPECT_EQ(items[ConverterCmd::kEditPosition].items[1].command, 40025);
  EXPECT_EQ(items[2].items.size(), 7u);
  // The calculators' items come from their definitions (tests/ui/calculator_features_test.cpp).
  EXPECT_TRUE(items[4].itemsFromPage);
  EXPECT_EQ(items[4].command, ConverterCmd::kCalculations);
  EXPECT_EQ(items[9].command, 57664);
  EXPECT_EQ(FindMenu(999), nullptr);
}

TEST(FrameResources, StringsAndTemplates) {
  EXPECT_TRUE(LoadResourceString(3) == u"From:");
  EXPECT_TRUE(LoadResourceString(128) == u"Velmora Standard");
  EXPECT_TRUE(LoadResourceString(100) == u"(Unlimited)");
  EXPECT_TRUE(LoadResourceString(5).empty());
  const DialogTemplate* converter = FindDialogTemplate(ConverterDlg::kId);
  ASSERT_NE(converter, nullptr);
  EXPECT_EQ(converter->controls.size(), 6u);
  EXPECT_TRUE(FindDialogTemplate(AboutDlg::kId)->caption == u"About");
  EXPECT_EQ(FindDialogTemplate(1), nullptr);
}

}  // namespace
}  // namespace velmora
