#include "calculators/ui/days_between_dialog.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLineEdit>

#include "ui_test_support.h"

namespace velmora {
namespace {

using testing::PressEnter;
using testing::ScreenWorld;
using testing::TapKey;

TEST(DaysBetweenDialog, OpensOnTodayTwiceWithACountOfZero) {
  ScreenWorld run;
  run.Run<DaysBetweenDialog>([](DaysBetweenDialog& dialog) {
    EXPECT_EQ(dialog.fromPicker()->date(), QDate(2026, 12, 22));
    EXPECT_EQ(dialog.toPicker()->date(), QDate(2026, 12, 22));
    EXPECT_EQ(dialog.daysField()->text(), "0");
    EXPECT_TRUE(dialog.daysField()->isReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), dialog.fromPicker());
    PressEnter(dialog);
    EXPECT_TRUE(dialog.isRunning()) << "OK recomputes and stays";
  });
  EXPECT_TRUE(run.shown.empty());
}

TEST(DaysBetweenDialog, EveryChangeOfADateRecomputes) {
  ScreenWorld run;
  run.Run<DaysBetweenDialog>([](DaysBetweenDialog& dialog) {
    dialog.fromPicker()->setDate(QDate(1900, 1, 1));
    dialog.toPicker()->setDate(QDate(2000, 1, 1));
    EXPECT_EQ(dialog.daysField()->text(), "36524");
    dialog.fromPicker()->setDate(QDate(2008, 5, 10));
    dialog.toPicker()->setDate(QDate(2008, 5, 1));
    EXPECT_EQ(dialog.daysField()->text(), "-9");
    dialog.toPicker()->setFocus();
    TapKey(dialog.toPicker(), Qt::Key_Up);  // the day section steps
    EXPECT_EQ(dialog.toPicker()->date(), QDate(2008, 5, 2));
    EXPECT_EQ(dialog.daysField()->text(), "-8");
  });
}

TEST(DaysBetweenDialog, ThePickersHoldDatesFrom1601To9999) {
  ScreenWorld run;
  run.Run<DaysBetweenDialog>([](DaysBetweenDialog& dialog) {
    dialog.fromPicker()->setDate(QDate(1200, 3, 3));
    dialog.toPicker()->setDate(QDate(12000, 3, 3));
    EXPECT_EQ(dialog.fromPicker()->date(), QDate(1601, 1, 1));
    EXPECT_EQ(dialog.toPicker()->date(), QDate(9999, 12, 31));
    EXPECT_EQ(dialog.daysField()->text(), "3067670");
  });
}

}  // namespace
}  // namespace velmora
