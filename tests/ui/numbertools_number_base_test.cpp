#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include "numbertools/ui/number_base_dialog.h"
#include "platform/soft_key_bar.h"
#include "platform/wrapping_edit.h"
#include "resources/numbertools_resources.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

using testing::PressEnter;
using testing::Pump;
using testing::ScreenWorld;
using testing::TypeOver;
using testing::TypeText;

class NumberBaseTest : public ::testing::Test {
 protected:
  void Run(const std::function<void(NumberBaseDialog&)>& body) {
    world.Run<NumberBaseDialog>(body);
  }
  static QStringList Fields(const NumberBaseDialog& d) {
    QStringList texts;
    for (int i = 0; i < NumberBaseDialog::kFieldCount; ++i) texts << d.fieldText(i);
    return texts;
  }
  // Types `text` into field `index` over whatever it held and presses Enter.
  static void Convert(NumberBaseDialog& d, int index, const QString& text) {
    TypeOver(d.field(index), text);
    PressEnter(d);
  }
  ScreenWorld world;
};

TEST_F(NumberBaseTest, OpensEmptyWithTheFocusAndTheLabelColourOnTheDecimalField) {
  Run([](NumberBaseDialog& d) {
    EXPECT_EQ(Fields(d), QStringList(4, QString()));
    EXPECT_EQ(QApplication::focusWidget(), d.field(0));
    EXPECT_EQ(d.menuBar()->resourceId(), NumberBaseDlg::kMenuBar);
    EXPECT_EQ(d.menuBar()->keyText(1), "Menu");
    for (int i = 0; i < NumberBaseDialog::kFieldCount; ++i) {
      EXPECT_TRUE(d.label(i)->font().bold());
      EXPECT_EQ(d.label(i)->palette().color(QPalette::WindowText) == QColor(128, 128, 192), i == 0);
    }
    d.field(2)->setFocus();
    Pump();
    EXPECT_EQ(d.label(2)->palette().color(QPalette::WindowText), QColor(128, 128, 192));
    EXPECT_NE(d.label(0)->palette().color(QPalette::WindowText), QColor(128, 128, 192));
  });
}

TEST_F(NumberBaseTest, EnterRewritesAllFourFieldsFromTheFocusedOne) {
  Run([](NumberBaseDialog& d) {
    Convert(d, 0, "255");
    EXPECT_EQ(Fields(d), (QStringList{"255", "FF", "377", "11111111"}));
    Convert(d, 1, "ff");
    EXPECT_EQ(Fields(d), (QStringList{"255", "FF", "377", "11111111"}))
        << "the source is rewritten too";
    EXPECT_EQ(QApplication::focusWidget(), d.field(1));
    Convert(d, 0, "-1");
    EXPECT_EQ(d.fieldText(0), "18446744073709551615");
    EXPECT_EQ(d.fieldText(3), QString(64, '1'));
    Convert(d, 3, "10102");
    EXPECT_EQ(Fields(d), (QStringList{"22", "16", "26", "00010110"}));
    Convert(d, 3, "");
    EXPECT_EQ(Fields(d), (QStringList{"0", "0", "0", "0000"}));
    Convert(d, 1, "12G");
    EXPECT_EQ(d.fieldText(0), "18");
  });
}

// The binary field wraps: Back there must delete too, not close the dialog with all four fields.
TEST_F(NumberBaseTest, BackDeletesInEveryFieldAndLeavesTheOthersAsTyped) {
  Run([](NumberBaseDialog& d) {
    for (int i = 0; i < NumberBaseDialog::kFieldCount; ++i) {
      TypeOver(d.field(i), "101");
      testing::TapKey(d.field(i), Qt::Key_Backspace);
      Pump();
      ASSERT_TRUE(d.isRunning()) << "field " << i;
    }
    EXPECT_EQ(Fields(d), QStringList(4, "10"));
  });
}

TEST_F(NumberBaseTest, AnEmptyOrTooLargeNumberShowsMessage20AndChangesNoField) {
  Run([this](NumberBaseDialog& d) {
    Convert(d, 0, "255");
    for (const QString& text :
         {QString(), QStringLiteral("  "), QStringLiteral("18446744073709551616")}) {
      Convert(d, 0, text);
      EXPECT_EQ(d.fieldText(1), "FF");
      EXPECT_EQ(QApplication::focusWidget(), d.field(0));
    }
    Convert(d, 2, "2000000000000000000000");
    EXPECT_EQ(d.fieldText(1), "FF");
    EXPECT_EQ(d.fieldText(0), "18446744073709551616") << "the typed text stays";
  });
  ASSERT_EQ(world.shown.size(), 4u);
  EXPECT_EQ(world.shown[0].text, u"The number is too large.");
  EXPECT_EQ(world.shown[0].icon, MessageIcon::Error);
}

TEST_F(NumberBaseTest, GroupedResultsConvertAgainUnchanged) {
  world.settings.GroupDigits = true;
  Run([](NumberBaseDialog& d) {
    Convert(d, 0, "65535");
    const QStringList grouped{"65,535", "FFFF", "177 777", "1111 1111 1111 1111"};
    EXPECT_EQ(Fields(d), grouped);
    for (int i = 0; i < NumberBaseDialog::kFieldCount; ++i) {
      d.field(i)->setFocus();
      PressEnter(d);
      EXPECT_EQ(Fields(d), grouped) << "converting field " << i << " again";
    }
    Convert(d, 0, "-1");
    EXPECT_EQ(d.fieldText(0), "18,446,744,073,709,551,615") << "longer than the typing limit";
    EXPECT_EQ(d.fieldText(3).size(), 79);
    PressEnter(d);
    EXPECT_EQ(d.fieldText(0), "18,446,744,073,709,551,615");
  });
}

TEST_F(NumberBaseTest, TypingStopsAtEachFieldsLimit) {
  Run([](NumberBaseDialog& d) {
    const int limits[] = {20, 16, 22, 64};
    for (int i = 0; i < NumberBaseDialog::kFieldCount; ++i) {
      d.field(i)->setFocus();
      Pump();
      TypeText(d.field(i), QString(70, '1'));
      EXPECT_EQ(d.fieldText(i).size(), limits[i]) << "field " << i;
    }
    // A pasted text is cut at the limit as well.
    QGuiApplication::clipboard()->setText(QString(70, '0'));
    TypeOver(d.field(3), "");
    d.sendCommand(kCmdPaste);
    EXPECT_EQ(d.fieldText(3), QString(64, '0'));
    // Binary wraps instead of hiding digits.
    Convert(d, 0, "-1");
    EXPECT_GT(d.field(3)->height(), d.field(0)->height());
    EXPECT_EQ(d.fieldText(3), QString(64, '1'));
  });
}

TEST_F(NumberBaseTest, CopyItemsFollowTheFieldsAndCopyTheTextAsShown) {
  world.settings.GroupDigits = true;
  Run([](NumberBaseDialog& d) {
    QMenu* menu = d.menuBar()->subMenu(kCmdSoftKeyMenu);
    ASSERT_NE(menu, nullptr);
    const int copies[] = {NumberBaseCmd::kCopyDecimal, NumberBaseCmd::kCopyHexadecimal,
                          NumberBaseCmd::kCopyOctal, NumberBaseCmd::kCopyBinary};
    QGuiApplication::clipboard()->clear();
    d.initMenuPopup(*menu);
    for (int command : copies) EXPECT_FALSE(FindMenuAction(*menu, command)->isEnabled());
    EXPECT_FALSE(FindMenuAction(*menu, kCmdPaste)->isEnabled());
    Convert(d, 0, "4095");
    d.initMenuPopup(*menu);
    for (int command : copies) EXPECT_TRUE(FindMenuAction(*menu, command)->isEnabled());
    FindMenuAction(*menu, NumberBaseCmd::kCopyOctal)->trigger();
    Pump();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "7 777");
    d.initMenuPopup(*menu);
    EXPECT_TRUE(FindMenuAction(*menu, kCmdPaste)->isEnabled());
    // Paste goes to the focused field.
    d.field(1)->setFocus();
    Pump();
    d.sendCommand(kCmdPaste);
    EXPECT_EQ(d.fieldText(1), "7 777");
  });
}

TEST_F(NumberBaseTest, GarbageInEveryFieldGivesANumberOrTheMessage) {
  Run([this](NumberBaseDialog& d) {
    const QStringList garbage = {"1e400", "-0", QString(31, '9'), "\u00E9\u20AC!", "0x", "- 5",
                                 "+-1",   "\t7"};
    for (int i = 0; i < NumberBaseDialog::kFieldCount; ++i) {
      for (const QString& text : garbage) {
        world.shown.clear();
        Convert(d, i, text);
        if (world.shown.empty()) {
          EXPECT_FALSE(d.fieldText(3).isEmpty());
        }
      }
    }
    Convert(d, 0, "-0");
    EXPECT_EQ(d.fieldText(0), "0");
  });
}

}  // namespace
}  // namespace velmora
