#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "calculator_dialog_support.h"
#include "calculators/body_mass_index.h"
#include "calculators/ui/calculator_page.h"
#include "platform/spin_list_box.h"
#include "resources/calculators_resources.h"

namespace velmora {
namespace {

using testing::CalculatorRun;
using testing::PressEnter;
using testing::TapKey;
using D = BmiDlg;

TEST(BmiDialog, TheUnitListRenamesTheUnitsAndKeepsTheValues) {
  CalculatorRun<CalculatorPage> run;
  run.Run(kBmiCalculator, [](CalculatorPage& dialog) {
    EXPECT_EQ(QApplication::focusWidget(), dialog.kindList());
    EXPECT_EQ(dialog.kindList()->currentText(), "Metric");
    auto* weight = dialog.controlAs<QLineEdit>(D::kWeight);
    auto* height = dialog.controlAs<QLineEdit>(D::kHeight);
    weight->setText("70");
    height->setText("1.75");
    PressEnter(dialog);
    TapKey(dialog.kindList(), Qt::Key_Right);
    EXPECT_EQ(dialog.controlAs<QLabel>(D::kWeightUnit)->text(), "lb");
    EXPECT_EQ(dialog.controlAs<QLabel>(D::kHeightUnit)->text(), "in");
    EXPECT_EQ(weight->text(), "70");
    EXPECT_FALSE(weight->isReadOnly());
    weight->setText("150");
    height->setText("65");
    PressEnter(dialog);
    TapKey(dialog.kindList(), Qt::Key_Left);
    EXPECT_EQ(dialog.controlAs<QLabel>(D::kWeightUnit)->text(), "kg");
    EXPECT_EQ(dialog.controlAs<QLabel>(D::kHeightUnit)->text(), "m");
    EXPECT_GT(dialog.controlAs<QLabel>(D::kWeightUnit)->x(), weight->geometry().right());
  });
  ASSERT_EQ(run.shown.size(), 2u);
  EXPECT_EQ(run.shown[0].text, u"BMI: 22.9 - Ideal");
  EXPECT_EQ(run.shown[0].icon, MessageIcon::Information);
  EXPECT_EQ(run.shown[1].text, u"BMI: 25.0 - Ideal");
}

TEST(BmiDialog, WithoutAHeightOkDoesNothing) {
  CalculatorRun<CalculatorPage> run;
  run.Run(kBmiCalculator, [](CalculatorPage& dialog) {
    dialog.controlAs<QLineEdit>(D::kWeight)->setText("70");
    PressEnter(dialog);
    dialog.controlAs<QLineEdit>(D::kHeight)->setText("abc");
    PressEnter(dialog);
    EXPECT_TRUE(dialog.isRunning());
  });
  EXPECT_TRUE(run.shown.empty());
}

}  // namespace
}  // namespace velmora
