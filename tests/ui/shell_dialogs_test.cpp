#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QTextLayout>

#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/soft_key_bar.h"
#include "platform/spin_list_box.h"
#include "settings/app_settings.h"
#include "shell/about_dialog.h"
#include "shell/category_picker.h"
#include "shell/options_dialog.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

using testing::StackWindow;
using testing::TapKey;

TEST(CategoryPicker, RowsAreSortedAndCarryTheirCategoryNumbers) {
  StackWindow window;
  CategoryPicker picker(0);
  window.Script({[](FullScreenDialog& page) {
    auto* list = page.controlAs<EdgeListView>(1018);
    ASSERT_EQ(list->rowCount(), 19);
    const QStringList expected = {"Acceleration",
                                  "Area",
                                  "Astronomical",
                                  "Computer",
                                  "Density",
                                  "Energy",
                                  "Flow Rate (Mass)",
                                  "Flow Rate (Volume)",
                                  "Force",
                                  "Frequency",
                                  "Fuel Consumption",
                                  "Length",
                                  "Mass",
                                  "Power",
                                  "Pressure",
                                  "Speed",
                                  "Temperature",
                                  "Torque",
                                  "Volume"};
    for (int row = 0; row < 19; ++row) {
      EXPECT_EQ(list->topLevelItem(row)->text(0), expected[row]);
    }
    EXPECT_EQ(ListItemData(*list, 6), 15u);
    EXPECT_EQ(ListItemData(*list, 16), 0u);
    EXPECT_EQ(list->selectedRow(), 16) << "the starting category, Temperature, is selected";
    EXPECT_EQ(list->geometry(), page.client()->rect()) << "the list fills the client area";
    SelectListItem(*list, 6);
    TapKey(list, Qt::Key_Return);
  }});
  EXPECT_EQ(picker.exec(window.stack), kIdOk);
  EXPECT_EQ(picker.chosenCategory(), 15);
}

TEST(CategoryPicker, CancelKeepsTheStartAndResizeRefitsTheList) {
  StackWindow window;
  CategoryPicker picker(12);
  window.Script({[&window](FullScreenDialog& page) {
    auto* list = page.controlAs<EdgeListView>(1018);
    SelectListItem(*list, 0);
    window.stack.resize(640, 360);
    QApplication::processEvents();
    EXPECT_EQ(list->geometry(), page.client()->rect());
    EXPECT_GT(list->width(), list->height());
    page.sendCommand(kCmdCancel);
  }});
  EXPECT_EQ(picker.exec(window.stack), kIdCancel);
  EXPECT_EQ(picker.chosenCategory(), 12);
}

TEST(CategoryPicker, OnASmallScreenOnlyTheVerticalScrollBarShows) {
  StackWindow window;
  window.stack.resize(240, 320);
  CategoryPicker picker(0);
  window.Script({[](FullScreenDialog& page) {
    auto* list = page.controlAs<EdgeListView>(1018);
    QApplication::processEvents();
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    page.sendCommand(kCmdCancel);
  }});
  EXPECT_EQ(picker.exec(window.stack), kIdCancel);
}

struct OptionsCase {
  const char* name;
  int endKey;  // key that ends the dialog; 0: the "Done" soft key
  bool stored;
};

TEST(OptionsDialog, StoresItsChoicesOnlyOnDone) {
  for (const OptionsCase c :
       {OptionsCase{"done", 0, true}, OptionsCase{"enter", Qt::Key_Return, true},
        OptionsCase{"back", Qt::Key_Backspace, false},
        OptionsCase{"escape", Qt::Key_Escape, false}}) {
    SCOPED_TRACE(c.name);
    testing::ScreenWorld world;
    world.RunPages<OptionsDialog>({[&c](FullScreenDialog& page) {
      auto* list = page.controlAs<SpinListBox>(1016);
      auto* check = page.controlAs<QCheckBox>(1015);
      EXPECT_EQ(list->currentText(), "4") << "DeciSize 2 shows as 4 places";
      EXPECT_FALSE(check->isChecked());
      EXPECT_TRUE(check->hasFocus() || QApplication::focusWidget() == nullptr);
      check->setChecked(true);
      TapKey(list, Qt::Key_Left);
      TapKey(list, Qt::Key_Left);
      EXPECT_EQ(list->currentText(), "(Unlimited)");
      if (c.endKey == 0) {
        page.menuBar()->press(0);
      } else {
        TapKey(check, c.endKey);
      }
    }});
    EXPECT_EQ(world.settings.DeciSize, c.stored ? 0 : 2);
    EXPECT_EQ(world.settings.GroupDigits, c.stored);
  }
}

TEST(OptionsDialog, StoredValueOutsideTheListIsKeptUnlessARowIsChosen) {
  testing::ScreenWorld world;
  world.settings.DeciSize = 9;
  world.RunPages<OptionsDialog>({[](FullScreenDialog& page) {
    EXPECT_EQ(page.controlAs<SpinListBox>(1016)->currentIndex(), -1);
    page.sendCommand(kCmdDone);
  }});
  EXPECT_EQ(world.settings.DeciSize, 9);
}

TEST(AboutDialog, ShowsNameVersionAndClosesOnDone) {
  testing::ScreenWorld world;
  EXPECT_EQ(world.RunPages<AboutDialog>({[](FullScreenDialog& page) {
    EXPECT_EQ(page.controlAs<QLabel>(1111)->text(), "Velmora Standard");
    EXPECT_EQ(page.controlAs<QLabel>(1112)->text(), "Version");
    EXPECT_EQ(page.controlAs<QLabel>(1113)->text(), "3.50.29.1");
    EXPECT_EQ(page.menuBar()->keyText(0), "Done");
    page.menuBar()->press(0);
  }}),
            kIdOk);
}

TEST(AboutDialog, NoticeNeverBreaksInsideTheMakersName) {
  testing::ScreenWorld world;
  AboutDialog about(world.context);
  auto* notice = about.controlAs<QLabel>(1114);
  const QString text = notice->text();
  const qsizetype nameStart = text.indexOf(u"Velmora");
  const qsizetype nameEnd = text.indexOf(u"Works") + 5;
  ASSERT_GE(nameStart, 0);
  ASSERT_GT(nameEnd, nameStart);
  // From narrower than the name to wider than the whole notice, the label's own width included.
  std::vector<int> widths = {notice->width()};
  for (int w = 40; w <= 400; w += 7) widths.push_back(w);
  for (int width : widths) {
    QTextLayout layout(text, notice->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);  // as a word-wrapping label breaks
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      const qsizetype end = line.textStart() + line.textLength();
      EXPECT_FALSE(end > nameStart && end < nameEnd)
          << "a line ends inside the name at width " << width;
    }
    layout.endLayout();
  }
}

}  // namespace
}  // namespace velmora
