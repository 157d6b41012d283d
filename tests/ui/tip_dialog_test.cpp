#include <gtest/gtest.h>

#include <QLineEdit>

#include "calculator_dialog_support.h"
#include "calculators/tip.h"
#include "calculators/ui/calculator_page.h"
#include "resources/calculators_resources.h"

namespace velmora {
namespace {

using testing::CalculatorRun;
using testing::PressEnter;
using testing::TypeText;
using D = TipDlg;

TEST(TipDialog, StartsWithFifteenPercentForOneOnTheAmount) {
  CalculatorRun<CalculatorPage> run;
  run.Run(kTipCalculator, [](CalculatorPage& dialog) {
    auto* amount = dialog.controlAs<QLineEdit>(D::kAmount);
    EXPECT_EQ(QApplication::focusWidget(), amount);
    EXPECT_TRUE(amount->text().isEmpty());
    EXPECT_EQ(dialog.controlAs<QLineEdit>(D::kPercentage)->text(), "15");
    EXPECT_EQ(dialog.controlAs<QLineEdit>(D::kPeople)->text(), "1");
    TypeText(amount, "80");
    PressEnter(dialog);
    dialog.controlAs<QLineEdit>(D::kPercentage)->setText("12.5");
    dialog.controlAs<QLineEdit>(D::kPeople)->setText("");
    PressEnter(dialog);
  });
  ASSERT_EQ(run.shown.size(), 2u);
  EXPECT_EQ(run.shown[0].text, u"Total to pay: 92.00\nTip amount: 12.00\nTotal per person: 92.00");
  EXPECT_EQ(run.shown[0].icon, MessageIcon::Information);
  EXPECT_EQ(run.shown[1].text, u"Total to pay: 89.60\nTip amount: 9.60\nTotal per person: -");
}

}  // namespace
}  // namespace velmora
