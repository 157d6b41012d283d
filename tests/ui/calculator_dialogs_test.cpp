#include <gtest/gtest.h>

#include <QLineEdit>
#include <vector>

#include "calculator_dialog_support.h"
#include "calculators/calculator_list.h"
#include "calculators/ui/calculator_page.h"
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

// Every kind of `calculator`'s page with every garbage text in every field.
void EnterGarbageEverywhere(const CalculatorDefinition& calculator) {
  CalculatorRun<CalculatorPage> run;
  std::size_t presses = 0;
  run.Run(calculator, [&](CalculatorPage& dialog) {
    const int kinds = dialog.kindList() ? dialog.kindList()->count() : 1;
    for (int kind = 0; kind < kinds; ++kind) {
      if (kind > 0) testing::TapKey(dialog.kindList(), Qt::Key_Right);
      for (const QString& text : Garbage()) {
        for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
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

// Every calculator that runs on a CalculatorPage (one with a dialog of its own has its own test).
TEST(CalculatorDialogs, AnyTextInAnyFieldGivesAReadingOrAMessage) {
  testing::ScreenWorld world;
  int pages = 0;
  for (const CalculatorDefinition* calculator : kCalculators) {
    if (!dynamic_cast<CalculatorPage*>(MakeCalculatorScreen(world.context, *calculator).get())) {
      continue;
    }
    SCOPED_TRACE(calculator->command);
    EnterGarbageEverywhere(*calculator);
    ++pages;
  }
  EXPECT_GT(pages, 0);
}

}  // namespace
}  // namespace velmora
