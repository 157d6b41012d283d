#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "numbertools/ui/sexagesimal_dialog.h"
#include "platform/soft_key_bar.h"
#include "platform/spin_list_box.h"
#include "resources/numbertools_resources.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

using testing::PressEnter;
using testing::Pump;
using testing::ScreenWorld;
using testing::TapKey;
using testing::TypeOver;

class SexagesimalTest : public ::testing::Test {
 protected:
  void Run(const std::function<void(SexagesimalDialog&)>& body) {
    world.Run<SexagesimalDialog>(body);
  }
  static QStringList Sexagesimal(const SexagesimalDialog& d) {
    return {d.degreesField()->text(), d.minutesField()->text(), d.secondsField()->text()};
  }
  static void TypeSexagesimal(SexagesimalDialog& d, const QString& degrees, const QString& minutes,
                              const QString& seconds) {
    TypeOver(d.degreesField(), degrees);
    TypeOver(d.minutesField(), minutes);
    TypeOver(d.secondsField(), seconds);
  }
  ScreenWorld world;
};

TEST_F(SexagesimalTest, OpensFromDecimalWithOnlyTheDecimalFieldEditable) {
  Run([](SexagesimalDialog& d) {
    SpinListBox* direction = d.directionList();
    ASSERT_EQ(direction->count(), 2);
    EXPECT_EQ(direction->text(0), "Decimal");
    EXPECT_EQ(direction->text(1), "Degree/Minute/Second");
    EXPECT_EQ(direction->currentIndex(), 0);
    EXPECT_TRUE(direction->hasSpinner());
    EXPECT_EQ(QApplication::focusWidget(), direction);
    EXPECT_EQ(d.menuBar()->keyText(1), "Clear All");
    EXPECT_FALSE(d.decimalField()->isReadOnly());
    for (QLineEdit* edit : {d.degreesField(), d.minutesField(), d.secondsField()}) {
      EXPECT_TRUE(edit->isReadOnly());
      EXPECT_TRUE(edit->text().isEmpty());
    }
  });
}

TEST_F(SexagesimalTest, EnterSplitsTheDecimalIntoItsThreeFields) {
  Run([](SexagesimalDialog& d) {
    struct Case {
      QString decimal;
      QStringList shown;
    };
    const std::vector<Case> cases = {
        {"45.258333", {"45", "15", "29.998800"}}, {"1.2345", {"1", "14", "4.200000"}},
        {"-10.5", {"-10", "-30", "-0.000000"}},  // longer than the minutes' typing limit
        {"abc", {"0", "0", "0.000000"}},          {"1e400", {"\u221E", "0", "0.000000"}},
    };
    for (const Case& c : cases) {
      TypeOver(d.decimalField(), c.decimal);
      PressEnter(d);
      EXPECT_EQ(Sexagesimal(d), c.shown) << c.decimal.toStdString();
      EXPECT_EQ(QApplication::focusWidget(), d.decimalField());
    }
  });
}

TEST_F(SexagesimalTest, TheOtherDirectionJoinsAndClearsNothing) {
  Run([](SexagesimalDialog& d) {
    TypeOver(d.decimalField(), "7.5");
    PressEnter(d);
    TapKey(d.directionList(), Qt::Key_Right);
    EXPECT_TRUE(d.decimalField()->isReadOnly());
    EXPECT_FALSE(d.minutesField()->isReadOnly());
    EXPECT_EQ(d.decimalField()->text(), "7.5");
    EXPECT_EQ(Sexagesimal(d), (QStringList{"7", "30", "0.000000"}));
    struct Case {
      QString degrees, minutes, seconds, decimal;
    };
    const std::vector<Case> cases = {
        {"45", "15", "30", "45.258333"},
        {"", "30", "", "0.500000"},
        {"-1", "-3", "-9", "-1.052500"},
    };
    for (const Case& c : cases) {
      TypeSexagesimal(d, c.degrees, c.minutes, c.seconds);
      PressEnter(d);
      EXPECT_EQ(d.decimalField()->text(), c.decimal);
    }
    TypeOver(d.degreesField(), "12345");
    TypeOver(d.minutesField(), "123");
    EXPECT_EQ(d.degreesField()->text(), "123") << "typing stops at 3 characters";
    EXPECT_EQ(d.minutesField()->text(), "12") << "typing stops at 2 characters";
  });
}

TEST_F(SexagesimalTest, SixtySecondsOrMinutesShowMessage20AndTakeTheFocus) {
  Run([](SexagesimalDialog& d) {
    TapKey(d.directionList(), Qt::Key_Right);
    TypeSexagesimal(d, "10", "60", "0");
    PressEnter(d);
    EXPECT_EQ(QApplication::focusWidget(), d.minutesField());
    TypeSexagesimal(d, "10", "60", "60");
    PressEnter(d);
    EXPECT_EQ(QApplication::focusWidget(), d.secondsField()) << "the seconds are tested first";
    EXPECT_TRUE(d.decimalField()->text().isEmpty());
  });
  ASSERT_EQ(world.shown.size(), 2u);
  EXPECT_EQ(world.shown[0].text, u"The number is too large.");
  EXPECT_EQ(world.shown[0].icon, MessageIcon::Warning);
}

TEST_F(SexagesimalTest, ClearAllEmptiesTheFieldsAndKeepsTheDirection) {
  Run([](SexagesimalDialog& d) {
    TapKey(d.directionList(), Qt::Key_Right);
    TypeSexagesimal(d, "1", "2", "3");
    PressEnter(d);
    d.menuBar()->press(1);
    Pump();
    EXPECT_EQ(d.directionList()->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), d.directionList());
    EXPECT_TRUE(d.decimalField()->text().isEmpty());
    EXPECT_EQ(Sexagesimal(d), QStringList(3, QString()));
    // The cleared field takes its full typing limit again.
    TypeOver(d.secondsField(), QString(20, '1'));
    EXPECT_EQ(d.secondsField()->text().size(), 16);
  });
}

}  // namespace
}  // namespace velmora
