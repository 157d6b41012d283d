#include <gtest/gtest.h>

#include <QLineEdit>

#include "calculator_dialog_support.h"
#include "calculators/area_volume.h"
#include "calculators/ui/calculator_page.h"
#include "platform/spin_list_box.h"
#include "resources/calculators_resources.h"

namespace velmora {
namespace {

using testing::CalculatorRun;
using testing::PressEnter;
using testing::TapKey;
using D = AreaVolumeDlg;

TEST(AreaVolumeDialog, EachKindOpensItsFieldsAndOkShowsTheResult) {
  CalculatorRun<CalculatorPage> run;
  run.settings.DeciSize = 0;
  run.Run(kAreaVolumeCalculator, [](CalculatorPage& dialog) {
    auto* base = dialog.controlAs<QLineEdit>(D::kBase);
    auto* width = dialog.controlAs<QLineEdit>(D::kWidth);
    auto* height = dialog.controlAs<QLineEdit>(D::kHeight);
    EXPECT_EQ(dialog.kindList()->count(), 6);
    EXPECT_EQ(QApplication::focusWidget(), dialog.kindList());
    EXPECT_TRUE(height->isReadOnly());
    base->setText("3");
    width->setText("4");
    PressEnter(dialog);
    dialog.kindList()->SetCurSel(3);
    TapKey(dialog.kindList(), Qt::Key_Right);  // Triangle Area
    EXPECT_TRUE(width->isReadOnly());
    EXPECT_TRUE(width->text().isEmpty());
    EXPECT_EQ(base->text(), "3");
    height->setText("5");
    PressEnter(dialog);
  });
  ASSERT_EQ(run.shown.size(), 2u);
  EXPECT_EQ(run.shown[0].text, u"Result: 12");
  EXPECT_EQ(run.shown[1].text, u"Result: 7.5");
}

}  // namespace
}  // namespace velmora
