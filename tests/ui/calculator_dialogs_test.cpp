#include <gtest/gtest.h>

#include <QLineEdit>
#include <vector>

#include "calculator_dialog_support.h"
#include "calculators/ui/area_volume_dialog.h"
#include "calculators/ui/bmi_dialog.h"
#include "calculators/ui/circle_dialog.h"
#include "calculators/ui/electrical_dialog.h"
#include "calculators/ui/tip_dialog.h"
#include "calculators/ui/windchill_dialog.h"
#include "platform/spin_list_box.h"

namespace velmora {
namespace {

using testing::CalculatorRun;
using testing::PressEnter;

// Texts a user may type or paste; every one must give a reading, a message or nothing, and
// leave the dialog usable (the sanitizer build turns any overflow into a failure).
const std::vector<QString>& Garbage() {
  static const std::vector<QString> texts = {
      "",
      "abc",
      "-0",
      "1e400",
      "-1e400",
      "1e-400",
      "1234567890123456789012345678901",
      "-9999999999999999999999999999999",
      ".",
      "-",
      "+.e5",
      "0x1F",
      "inf",
      "nan",
      "2,5",
      QString::fromUtf8("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"),
      "  42  ",
      "4.2.1e3"};
  return texts;
}

// Every kind and unit of `Dialog` with every garbage text in every field.
template <class Dialog>
void EnterGarbageEverywhere() {
  CalculatorRun<Dialog> run;
  std::size_t presses = 0;
  run.Run([&](Dialog& dialog) {
    const int kinds = dialog.kindList() ? dialog.kindList()->count() : 1;
    for (int kind = 0; kind < kinds; ++kind) {
      if (kind > 0) testing::TapKey(dialog.kindList(), Qt::Key_Right);
      for (const QString& text : Garbage()) {
        for (QLineEdit* edit : dialog.template findChildren<QLineEdit*>()) {
          if (!edit->isReadOnly()) edit->setText(text);
        }
        PressEnter(dialog);
        ++presses;
        ASSERT_TRUE(dialog.isRunning());
      }
    }
  });
  EXPECT_GT(presses, 0u);
  for (const testing::Shown& shown : run.shown) EXPECT_FALSE(shown.text.empty());
}

TEST(CalculatorDialogs, AnyTextInAnyFieldGivesAReadingOrAMessage) {
  EnterGarbageEverywhere<CircleDialog>();
  EnterGarbageEverywhere<AreaVolumeDialog>();
  EnterGarbageEverywhere<ElectricalDialog>();
  EnterGarbageEverywhere<WindchillDialog>();
  EnterGarbageEverywhere<BmiDialog>();
  EnterGarbageEverywhere<TipDialog>();
}

}  // namespace
}  // namespace velmora
