#include <gtest/gtest.h>

#include <QLineEdit>

#include "calculator_dialog_support.h"
#include "calculators/ui/calculator_page.h"
#include "calculators/windchill.h"
#include "platform/spin_list_box.h"
#include "resources/calculators_resources.h"

namespace velmora {
namespace {

using testing::CalculatorRun;
using testing::PressEnter;
using testing::Pump;
using testing::TapKey;
using D = WindchillDlg;

TEST(WindchillDialog, OpensOnTheTemperatureWithItsUnitLists) {
  CalculatorRun<CalculatorPage> run;
  run.Run(kWindchillCalculator, [](CalculatorPage& dialog) {
    auto* temperature = dialog.controlAs<QLineEdit>(D::kTemperature);
    EXPECT_EQ(QApplication::focusWidget(), temperature);
    EXPECT_EQ(dialog.kindList(), nullptr);
    auto* speedUnit = dialog.controlAs<SpinListBox>(D::kSpeedUnit);
    ASSERT_EQ(speedUnit->count(), 3);
    EXPECT_EQ(speedUnit->text(2), "knot");
    EXPECT_EQ(dialog.controlAs<SpinListBox>(D::kTemperatureUnit)->currentText(), "\u00B0C");
    EXPECT_EQ(speedUnit->width(), temperature->width());
    EXPECT_EQ(temperature->maxLength(), 31);
  });
}

TEST(WindchillDialog, ReadsWholeNumbersInTheChosenUnits) {
  CalculatorRun<CalculatorPage> run;
  run.Run(kWindchillCalculator, [](CalculatorPage& dialog) {
    dialog.controlAs<QLineEdit>(D::kTemperature)->setText("-10.9");  // read as -10
    dialog.controlAs<QLineEdit>(D::kSpeed)->setText("20");
    PressEnter(dialog);
    dialog.controlAs<QLineEdit>(D::kTemperature)->setText("14");
    dialog.controlAs<QLineEdit>(D::kSpeed)->setText("10");
    TapKey(dialog.controlAs<SpinListBox>(D::kTemperatureUnit), Qt::Key_Right);
    TapKey(dialog.controlAs<SpinListBox>(D::kSpeedUnit), Qt::Key_Right);
    EXPECT_EQ(dialog.controlAs<QLineEdit>(D::kSpeed)->text(), "10") << "a unit change alone";
    PressEnter(dialog);
  });
  ASSERT_EQ(run.shown.size(), 2u);
  EXPECT_EQ(run.shown[0].text, u"Windchill: -18 C");
  EXPECT_EQ(run.shown[0].icon, MessageIcon::Information);
  EXPECT_EQ(run.shown[1].text, u"Windchill: 1 F");
}

TEST(WindchillDialog, ARefusalSelectsTheFieldAtFault) {
  CalculatorRun<CalculatorPage> run;
  run.Run(kWindchillCalculator, [](CalculatorPage& dialog) {
    auto* temperature = dialog.controlAs<QLineEdit>(D::kTemperature);
    auto* speed = dialog.controlAs<QLineEdit>(D::kSpeed);
    PressEnter(dialog);  // both empty: 0 degrees is fine, 0 km/h is not
    Pump();
    EXPECT_EQ(QApplication::focusWidget(), speed);
    speed->setText("1234567890123456789012345678901");
    temperature->setText("6");
    PressEnter(dialog);
    Pump();
    EXPECT_EQ(QApplication::focusWidget(), temperature);
    EXPECT_EQ(temperature->selectedText(), "6");
    temperature->setText("-5");
    PressEnter(dialog);
    Pump();
    EXPECT_EQ(QApplication::focusWidget(), speed);
    EXPECT_EQ(speed->selectedText(), speed->text());
  });
  ASSERT_EQ(run.shown.size(), 3u);
  for (const auto& shown : run.shown) {
    EXPECT_EQ(shown.text, u"Invalid value.");
    EXPECT_EQ(shown.icon, MessageIcon::Warning);
  }
}

}  // namespace
}  // namespace velmora
