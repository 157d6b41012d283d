#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <array>

#include "calculators/ui/calculator_page.h"
#include "engine/number_text.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "platform/spin_list_box.h"
#include "resources/shell_resources.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

using testing::ScreenWorld;
using testing::Shown;
using testing::TapKey;

// A calculator on the converter's template: its first spin list holds two kinds, named by the
// strings "(Unlimited)" and "2"; its two edits are the fields. Kind 0 adds both fields; kind 1
// halves the second and refuses 0.
constexpr std::array<CalculatorField, 2> kFields = {
    {{.id = ConverterDlg::kFromEdit}, {.id = ConverterDlg::kToEdit}}};
constexpr std::array<std::uint32_t, 2> kInputs = {0b11, 0b10};

CalculatorOutcome Calculate(int kind, std::span<const double> values, const ResultStyle& style) {
  if (kind == 1 && values[1] == 0) return {u"Invalid value.", true};
  const double result = kind == 0 ? values[0] + values[1] : values[1] / 2;
  return {u"Result: " + FormatResultText(result, style.deciSize, style.groupDigits, style.locale)};
}

constexpr CalculatorDefinition kDefinition{
    .command = {},
    .syntax = CalculatorSyntax::Options,
    .dialogId = ConverterDlg::kId,
    .kinds = {.id = ConverterDlg::kFromList, .firstString = kStrDecimalPlacesFirst, .count = 2},
    .fields = kFields,
    .inputs = kInputs,
    .calculate = &Calculate};

// Runs the page with `body`, recording the message boxes it shows.
std::vector<Shown> RunCalculator(const std::function<void(CalculatorPage&)>& body) {
  ScreenWorld world;
  world.settings.DeciSize = 1;
  world.RunScreen(
      [](ScreenContext& context) { return std::make_unique<CalculatorPage>(context, kDefinition); },
      {[&](FullScreenDialog& page) {
        body(static_cast<CalculatorPage&>(page));
        page.done(kIdCancel);
      }});
  return world.shown;
}

TEST(CalculatorPage, OpensOnTheFirstKindWithItsFieldsEditableAndTheFocusOnTheKinds) {
  RunCalculator([](CalculatorPage& page) {
    EXPECT_EQ(page.kindList()->count(), 2);
    EXPECT_EQ(page.kind(), 0);
    EXPECT_EQ(page.kindList()->currentText(), "(Unlimited)");
    EXPECT_TRUE(page.kindList()->hasSpinner());
    EXPECT_EQ(QApplication::focusWidget(), page.kindList());
    EXPECT_FALSE(page.field(0)->isReadOnly());
    EXPECT_FALSE(page.field(1)->isReadOnly()) << "the template's read-only style gives way";
    EXPECT_EQ(page.field(0)->maxLength(), 31);
  });
}

TEST(CalculatorPage, ChangingTheKindEmptiesOnlyTheFieldsItDoesNotRead) {
  RunCalculator([](CalculatorPage& page) {
    page.field(0)->setText("3");
    page.field(1)->setText("4");
    TapKey(page.kindList(), Qt::Key_Right);
    EXPECT_EQ(page.kind(), 1);
    EXPECT_TRUE(page.field(0)->isReadOnly());
    EXPECT_TRUE(page.field(0)->text().isEmpty());
    EXPECT_FALSE(page.field(1)->isReadOnly());
    EXPECT_EQ(page.field(1)->text(), "4");
  });
}

TEST(CalculatorPage, OkShowsTheResultOrTheRefusalAndKeepsTheFields) {
  const std::vector<Shown> shown = RunCalculator([](CalculatorPage& page) {
    page.field(0)->setText("1.5");
    page.field(1)->setText("2,5");  // a comma ends the number: 2
    page.sendCommand(kIdOk);
    TapKey(page.kindList(), Qt::Key_Right);
    page.field(1)->setText("abc");
    page.sendCommand(kIdOk);
    EXPECT_EQ(page.field(1)->text(), "abc");
    EXPECT_EQ(QApplication::focusWidget(), page.kindList());
  });
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, u"Result: 3.50");
  EXPECT_EQ(shown[0].icon, MessageIcon::Information);
  EXPECT_EQ(shown[1].text, u"Invalid value.");
  EXPECT_EQ(shown[1].icon, MessageIcon::Warning);
}

}  // namespace
}  // namespace velmora
