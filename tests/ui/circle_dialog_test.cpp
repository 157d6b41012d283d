#include <gtest/gtest.h>

#include <QLineEdit>

#include "calculator_dialog_support.h"
#include "calculators/circle.h"
#include "calculators/ui/calculator_page.h"
#include "platform/spin_list_box.h"
#include "resources/calculators_resources.h"

namespace velmora {
namespace {

using testing::CalculatorRun;
using testing::PressEnter;
using testing::TapKey;
using testing::TypeText;
using D = CircleDlg;

QLineEdit* Edit(CalculatorPage& dialog, int id) {
  return dialog.controlAs<QLineEdit>(id);
}

TEST(CircleDialog, OpensOnCircumferenceWithOnlyTheRadiusOpen) {
  CalculatorRun<CalculatorPage> run;
  run.Run(kCircleCalculator, [](CalculatorPage& dialog) {
    EXPECT_EQ(dialog.kindList()->count(), 15);
    EXPECT_EQ(dialog.kindList()->text(14), "Sphere Surface Area");
    EXPECT_EQ(QApplication::focusWidget(), dialog.kindList());
    auto* unit = dialog.controlAs<SpinListBox>(D::kAngleUnit);
    EXPECT_EQ(unit->currentText(), "Degree");
    EXPECT_TRUE(unit->hasSpinner());
    EXPECT_FALSE(unit->isEnabled());
    EXPECT_FALSE(Edit(dialog, D::kRadius)->isReadOnly());
    EXPECT_TRUE(Edit(dialog, D::kAngle)->isReadOnly());
    EXPECT_TRUE(Edit(dialog, D::kHeight)->isReadOnly());
    EXPECT_EQ(Edit(dialog, D::kPi)->text(), "3.1415926535897932384626433832795");
    EXPECT_TRUE(Edit(dialog, D::kPi)->isReadOnly());
    EXPECT_EQ(Edit(dialog, D::kRadius)->width(), dialog.kindList()->width());
    EXPECT_EQ(Edit(dialog, D::kPi)->width(), dialog.kindList()->width());
    EXPECT_EQ(unit->geometry().right(), dialog.kindList()->geometry().right())
        << "the unit list stands beside the angle, at the right edge";
  });
}

TEST(CircleDialog, KindsOpenTheirFieldsAndArcLengthStartsFromAnEmptyAngle) {
  CalculatorRun<CalculatorPage> run;
  run.Run(kCircleCalculator, [](CalculatorPage& dialog) {
    auto* unit = dialog.controlAs<SpinListBox>(D::kAngleUnit);
    Edit(dialog, D::kRadius)->setText("2");
    dialog.kindList()->SetCurSel(2);
    TapKey(dialog.kindList(), Qt::Key_Right);  // Degree/Radian Conversion
    EXPECT_TRUE(Edit(dialog, D::kRadius)->text().isEmpty());
    EXPECT_TRUE(unit->isEnabled());
    Edit(dialog, D::kAngle)->setText("90");
    TapKey(unit, Qt::Key_Right);
    EXPECT_EQ(unit->currentText(), "Radian");
    EXPECT_EQ(Edit(dialog, D::kAngle)->text(), "90") << "an open angle keeps its text";
    TapKey(dialog.kindList(), Qt::Key_Left);  // Arc Length
    EXPECT_FALSE(Edit(dialog, D::kAngle)->isReadOnly());
    EXPECT_TRUE(Edit(dialog, D::kAngle)->text().isEmpty());
    EXPECT_FALSE(Edit(dialog, D::kRadius)->isReadOnly());
    TapKey(dialog.kindList(), Qt::Key_Left);  // Area
    EXPECT_FALSE(unit->isEnabled());
    TapKey(dialog.kindList(), Qt::Key_Left);
    TapKey(dialog.kindList(), Qt::Key_Left);  // wraps to Sphere Surface Area
    EXPECT_FALSE(Edit(dialog, D::kHeight)->isReadOnly());
  });
}

TEST(CircleDialog, EnterShowsTheResultOrTheRefusalAndTheDialogStays) {
  CalculatorRun<CalculatorPage> run;
  run.settings.DeciSize = 0;
  run.Run(kCircleCalculator, [](CalculatorPage& dialog) {
    Edit(dialog, D::kRadius)->setFocus();
    TypeText(Edit(dialog, D::kRadius), "2,5");  // the comma ends the number: 2
    PressEnter(dialog);
    dialog.kindList()->SetCurSel(7);
    TapKey(dialog.kindList(), Qt::Key_Left);  // tan (x)
    Edit(dialog, D::kAngle)->setText("90");
    PressEnter(dialog);
    EXPECT_TRUE(dialog.isRunning());
    EXPECT_EQ(Edit(dialog, D::kAngle)->text(), "90");
  });
  ASSERT_EQ(run.shown.size(), 2u);
  EXPECT_EQ(run.shown[0].text, u"Result: 12.5663706143592");
  EXPECT_EQ(run.shown[0].icon, MessageIcon::Information);
  EXPECT_EQ(run.shown[1].text, u"Invalid value.");
  EXPECT_EQ(run.shown[1].icon, MessageIcon::Warning);
}

}  // namespace
}  // namespace velmora
