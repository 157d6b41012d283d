#include <gtest/gtest.h>

#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "converter_test_support.h"
#include "engine/unit_category.h"
#include "engine/unit_tables.h"
#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/soft_key_bar.h"
#include "platform/spin_list_box.h"
#include "resources/shell_resources.h"
#include "shell/all_units_page.h"
#include "shell/converter_screen.h"
#include "shell/find_unit_page.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

using testing::Pump;
using testing::TapKey;
using testing::TypeText;

constexpr int kTemperature = 0, kLength = 2, kSpeed = 6;

QStringList RowTexts(const EdgeListView& list, int column = 0) {
  QStringList texts;
  for (int row = 0; row < list.rowCount(); ++row) texts << list.topLevelItem(row)->text(column);
  return texts;
}

// The converter's commands that find units, on the converter screen.
struct SearchFixture : testing::ConverterFixture {};

TEST_F(SearchFixture, TheNewCommandsLeaveEveryMenuPositionAndKeyWhereItWas) {
  Run({[](FullScreenDialog& page) {
    QMenu* menu = page.menuBar()->subMenu(kCmdSoftKeyMenu);
    ASSERT_EQ(menu->actions().size(), 10);
    QMenu* edit = menu->actions()[ConverterCmd::kEditPosition]->menu();
    ASSERT_NE(edit, nullptr);
    QStringList texts;
    for (QAction* action : edit->actions()) texts << action->text();
    EXPECT_EQ(texts, QStringList(
                         {"Copy To Value", "Paste", "", "Find Unit\tCtrl+F", "All Units\tCtrl+L"}));
    EXPECT_EQ(edit->actions()[0]->data().toInt(), ConverterCmd::kCopyToValue);
    EXPECT_TRUE(FindMenuAction(*menu, ConverterCmd::kFindUnit)->isEnabled());
    EXPECT_EQ(page.menuBar()->keyText(0), "Unit");
    EXPECT_EQ(page.menuBar()->keyText(1), "Menu");
    page.done(kIdCancel);
  }});
}

TEST_F(SearchFixture, CtrlFFindsAUnitForTheFocusedListKeepingTheValue) {
  settings.Category = kTemperature;
  settings.Selection[kSpeed] = 3;  // km/h to m/s
  Run({[this](FullScreenDialog& page) {
         ConverterScreen& s = Screen(page);
         s.fromEdit()->setText("100");
         s.toList()->setFocus();
         QTest::keyClick(s.toList(), Qt::Key_F, Qt::ControlModifier);
         Pump();  // runs Find Unit to its end
         EXPECT_EQ(s.category()->Number(), kSpeed);
         EXPECT_EQ(settings.Category, kSpeed);
         EXPECT_EQ(s.fromEdit()->text(), "100");
         EXPECT_EQ(s.fromList()->currentText(), "km/h");
         EXPECT_EQ(s.toList()->currentText(), "mph");
         EXPECT_EQ(s.toEdit()->text(), "62.1371");
         s.done(kIdCancel);
       },
       [](FullScreenDialog& find) {
         auto& page = static_cast<FindUnitPage&>(find);
         EXPECT_EQ(page.caption(), "Find Unit");
         EXPECT_EQ(QApplication::focusWidget(), page.textBox());
         TypeText(page.textBox(), "miles per hour");
         EXPECT_EQ(RowTexts(*page.list()).value(0), "mph \u2014 Speed");
         TapKey(page.textBox(), Qt::Key_Return);
       }});
}

TEST_F(SearchFixture, AClickPicksARowForTheFromListInTheSameCategory) {
  settings.Category = kLength;
  settings.Selection[kLength] = 2 | 3 << 8;  // m to km
  Run({[](FullScreenDialog& page) {
         ConverterScreen& s = Screen(page);
         s.fromEdit()->setText("2");
         s.fromEdit()->setFocus();
         s.sendCommand(ConverterCmd::kFindUnit);
         EXPECT_EQ(s.fromList()->currentText(), "ft");
         EXPECT_EQ(s.toList()->currentText(), "km");
         EXPECT_EQ(s.fromEdit()->text(), "2");
         EXPECT_EQ(s.toEdit()->text(), "0.0006");
         s.done(kIdCancel);
       },
       [](FullScreenDialog& find) {
         auto& page = static_cast<FindUnitPage&>(find);
         TypeText(page.textBox(), "FEET");
         EdgeListView* list = page.list();
         ASSERT_GE(list->rowCount(), 1);
         EXPECT_EQ(list->topLevelItem(0)->text(0), "ft \u2014 Length");
         const QRect row = list->visualItemRect(list->topLevelItem(0));
         testing::Click(list->viewport(), row.center(), row.center());
       }});
}

TEST_F(SearchFixture, TheRowsFollowTheTextAndTheKeysOfTheBox) {
  Run({[](FullScreenDialog& page) {
         page.sendCommand(ConverterCmd::kFindUnit);
         EXPECT_EQ(Screen(page).category()->Number(), kTemperature) << "cancelled: no change";
         page.done(kIdCancel);
       },
       [](FullScreenDialog& find) {
         auto& page = static_cast<FindUnitPage&>(find);
         EdgeListView* list = page.list();
         EXPECT_GT(list->rowCount(), 300) << "an empty box lists every unit";
         TypeText(page.textBox(), "km");
         const QStringList rows = RowTexts(*list);
         ASSERT_GE(rows.size(), 3);
         EXPECT_EQ(rows.mid(0, 2), QStringList({"km \u2014 Length", "km \u2014 Astronomical"}));
         EXPECT_EQ(list->selectedRow(), 0);
         TapKey(page.textBox(), Qt::Key_Down);
         TapKey(page.textBox(), Qt::Key_Down);
         EXPECT_EQ(list->selectedRow(), 2);
         EXPECT_EQ(QApplication::focusWidget(), page.textBox()) << "typing goes on";
         TypeText(page.textBox(), "zzz");
         EXPECT_EQ(list->rowCount(), 0);
         TapKey(page.textBox(), Qt::Key_Return);  // nothing to pick: a beep
         Pump();
         EXPECT_TRUE(page.isRunning());
         TapKey(page.textBox(), Qt::Key_Escape);
       }});
}

TEST_F(SearchFixture, CtrlLShowsTheValueInEveryUnitAndCopiesARow) {
  settings.Category = kSpeed;
  settings.Selection[kSpeed] = 3 | 6 << 8;  // km/h to mph
  Run({[](FullScreenDialog& page) {
         ConverterScreen& s = Screen(page);
         s.fromEdit()->setText("100");
         s.fromEdit()->setFocus();
         QTest::keyClick(s.fromEdit(), Qt::Key_L, Qt::ControlModifier);
         Pump();
         EXPECT_EQ(s.fromEdit()->text(), "100") << "only a look: the value stays";
         EXPECT_EQ(s.toEdit()->text(), "62.1371") << "and so does its result";
         EXPECT_EQ(QApplication::focusWidget(), s.fromEdit());
         s.done(kIdCancel);
       },
       [](FullScreenDialog& all) {
         auto& page = static_cast<AllUnitsPage&>(all);
         EXPECT_EQ(page.caption(), "All Units");
         EdgeListView* list = page.list();
         ASSERT_EQ(static_cast<std::size_t>(list->rowCount()), CategoryTableOf(6).units.size());
         EXPECT_EQ(list->topLevelItem(6)->text(0), "62.1371");
         EXPECT_EQ(list->topLevelItem(6)->text(1), "mph");
         EXPECT_EQ(list->topLevelItem(0)->text(0), "27.7778");
         EXPECT_EQ(list->selectedRow(), 3) << "the value's own unit";
         EXPECT_EQ(page.menuBar()->keyText(1), "Copy");
         SelectListItem(*list, 6);
         QGuiApplication::clipboard()->clear();
         TapKey(list, Qt::Key_F2);
         Pump();
         EXPECT_EQ(QGuiApplication::clipboard()->text(), "62.1371");
         list->setCurrentItem(list->topLevelItem(0), 1);  // the unit's cell
         QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
         EXPECT_EQ(QGuiApplication::clipboard()->text(), "27.7778");
         TapKey(list, Qt::Key_Return);
       }});
}

// No noise digits past the 15th significant one in the "To:" box, and no false zero in All Units.
TEST_F(SearchFixture, TheBoxAndAllUnitsShowTheDigitsThatAreTrue) {
  settings.Category = kLength;
  settings.Selection[kLength] = 2 | 0 << 8;  // m to mm
  Run({[](FullScreenDialog& page) {
         ConverterScreen& s = Screen(page);
         s.fromEdit()->setText("123456789012345");
         s.Convert();
         EXPECT_EQ(s.toEdit()->text(), "123456789012345000.0000");
         s.fromEdit()->setText("100");
         s.fromEdit()->setFocus();
         QTest::keyClick(s.fromEdit(), Qt::Key_L, Qt::ControlModifier);
         Pump();
         s.done(kIdCancel);
       },
       [](FullScreenDialog& all) {
         EdgeListView* list = static_cast<AllUnitsPage&>(all).list();
         const int lightSecond = 12;
         EXPECT_EQ(list->topLevelItem(lightSecond)->text(1), "light second");
         EXPECT_EQ(list->topLevelItem(lightSecond)->text(0), "3.33564095198152e-07");
         EXPECT_EQ(list->topLevelItem(3)->text(0), "0.1000");
         TapKey(list, Qt::Key_Escape);
       }});
}

TEST_F(SearchFixture, TypingInAUnitListChoosesTheNextUnitStartingWithIt) {
  settings.Category = kLength;
  settings.Selection[kLength] = 0;  // mm
  Run({[](FullScreenDialog& page) {
    ConverterScreen& s = Screen(page);
    SpinListBox* list = s.fromList();
    s.fromEdit()->setText("1");
    list->setFocus();
    TapKey(list, Qt::Key_M, "m");
    EXPECT_EQ(list->currentText(), "m");
    Pump();
    EXPECT_FALSE(s.toEdit()->text().isEmpty()) << "a change of unit converts";
    TapKey(list, Qt::Key_M, "m");
    EXPECT_EQ(list->currentText(), "mi") << "m again: the next with m";
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    TapKey(list, Qt::Key_Y, "y");
    EXPECT_EQ(list->currentText(), "yd");
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    TapKey(list, Qt::Key_L, "L");
    TapKey(list, Qt::Key_I, "i");
    EXPECT_EQ(list->currentText(), "light second");
    TapKey(list, Qt::Key_Right);
    EXPECT_EQ(list->currentText(), "nm") << "the arrows step as before";
    s.done(kIdCancel);
  }});
}

}  // namespace
}  // namespace velmora
