#include <gtest/gtest.h>

#include <QLineEdit>

#include "calculator_dialog_support.h"
#include "calculators/electrical.h"
#include "calculators/ui/calculator_page.h"
#include "platform/spin_list_box.h"
#include "resources/calculators_resources.h"

namespace velmora {
namespace {

using testing::CalculatorRun;
using testing::PressEnter;
using testing::TapKey;
using D = ElectricalDlg;

TEST(ElectricalDialog, ChangingTheKindKeepsTheInputsThatStay) {
  CalculatorRun<CalculatorPage> run;
  run.Run(kElectricalCalculator, [](CalculatorPage& dialog) {
    auto* watt = dialog.controlAs<QLineEdit>(D::kWatt);
    auto* volt = dialog.controlAs<QLineEdit>(D::kVoltage);
    auto* ohm = dialog.controlAs<QLineEdit>(D::kOhm);
    auto* ampere = dialog.controlAs<QLineEdit>(D::kAmpere);
    EXPECT_EQ(dialog.kindList()->count(), 12);
    EXPECT_EQ(dialog.kindList()->text(6), "Amperes using Volts and Ohms");
    EXPECT_TRUE(volt->isReadOnly());
    EXPECT_TRUE(ampere->isReadOnly());
    watt->setText("100");
    ohm->setText("4");
    TapKey(dialog.kindList(), Qt::Key_Right);  // Volts using Watts and Amperes
    EXPECT_EQ(watt->text(), "100");
    EXPECT_TRUE(ohm->text().isEmpty());
    EXPECT_TRUE(ohm->isReadOnly());
    EXPECT_FALSE(ampere->isReadOnly());
  });
}

TEST(ElectricalDialog, OkShowsTheKindsLabelOrRefuses) {
  CalculatorRun<CalculatorPage> run;
  run.settings.DeciSize = 0;
  run.Run(kElectricalCalculator, [](CalculatorPage& dialog) {
    dialog.controlAs<QLineEdit>(D::kWatt)->setText("100");
    dialog.controlAs<QLineEdit>(D::kOhm)->setText("4");
    PressEnter(dialog);
    dialog.kindList()->SetCurSel(10);
    TapKey(dialog.kindList(), Qt::Key_Right);  // Watts using Volts and Ohms
    dialog.controlAs<QLineEdit>(D::kVoltage)->setText("10");
    dialog.controlAs<QLineEdit>(D::kOhm)->setText("zero");
    PressEnter(dialog);
    EXPECT_EQ(QApplication::focusWidget(), dialog.kindList()) << "a refusal leaves the focus";
  });
  ASSERT_EQ(run.shown.size(), 2u);
  EXPECT_EQ(run.shown[0].text, u"Volt: 20");
  EXPECT_EQ(run.shown[1].text, u"Invalid value.");
  EXPECT_EQ(run.shown[1].icon, MessageIcon::Warning);
}

}  // namespace
}  // namespace velmora
