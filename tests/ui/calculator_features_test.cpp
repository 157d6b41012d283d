#include <gtest/gtest.h>

#include <QMenu>

#include "calculators/calculator_list.h"
#include "platform/full_screen_dialog.h"
#include "platform/qt_text.h"
#include "platform/soft_key_bar.h"
#include "resources/shell_resources.h"
#include "shell/converter_screen.h"
#include "shell/features.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

TEST(CalculatorFeatures, EachCalculationsCommandMakesItsDialog) {
  testing::ScreenWorld world;
  for (const CalculatorDefinition* calculator : kCalculators) {
    SCOPED_TRACE(calculator->command);
    const FeatureEntry* feature = FindFeature(calculator->menuCommand);
    ASSERT_NE(feature, nullptr);
    const std::unique_ptr<FullScreenDialog> screen = feature->make(world.context);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->templateId(), calculator->dialogId);
  }
}

// The pop-up comes from the definitions; it stands where the menu resource puts it.
TEST(CalculatorFeatures, TheCalculationsPopupListsEveryCalculatorInOrder) {
  testing::ScreenWorld world;
  world.RunPages<ConverterScreen>({[](FullScreenDialog& page) {
    const QMenu* menu = page.menuBar()->subMenu(kCmdSoftKeyMenu);
    ASSERT_NE(menu, nullptr);
    const QAction* popup = menu->actions().value(4);
    ASSERT_TRUE(popup && popup->menu());
    EXPECT_EQ(popup->text(), "Calculations");
    const QList<QAction*> items = popup->menu()->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(kCalculators.size()));
    for (std::size_t i = 0; i < kCalculators.size(); ++i) {
      const QAction* item = items[static_cast<qsizetype>(i)];
      EXPECT_EQ(item->text(), ToQString(kCalculators[i]->menuText));
      EXPECT_EQ(item->data().toInt(), kCalculators[i]->menuCommand);
      EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    }
    EXPECT_EQ(items.front()->text(), "Circle Related");
    EXPECT_EQ(items.front()->data().toInt(), 40055);
    page.done(kIdCancel);
  }});
}

}  // namespace
}  // namespace velmora
