#include "calculators/tip.h"

#include <array>

#include "calculators/calculator_text.h"
#include "engine/number_text.h"
#include "resources/calculators_resources.h"
#include "resources/string_table.h"

namespace velmora {

TipResult ComputeTip(double amount, int percentage, int people) {
  const double rate = percentage * 0.01;
  const double total = (rate + 1) * amount;
  const double tip = rate * amount;
  return {total, tip, total / people};
}

std::u16string TipText(double amount, int percentage, int people, const LocaleSource& locale) {
  const TipResult result = ComputeTip(amount, percentage, people);
  const auto line = [](int format, std::u16string_view text) {
    return FillDirective(LoadResourceString(format), text);
  };
  const auto amountText = [&locale](double value) {
    return WithDecimalPoint(FixedText(value, 2), locale);
  };
  return line(kStrTipTotal, amountText(result.total)) +
         line(kStrTipAmount, amountText(result.tip)) +
         line(kStrTipPerPerson, people == 0 ? u"-" : amountText(result.perPerson));
}

namespace {

using D = TipDlg;

// The percentage and the people are whole numbers.
constexpr std::array<CalculatorField, 3> kFields = {{
    {.id = D::kAmount, .name = "AMOUNT"},
    {.id = D::kPercentage, .name = "PERCENT", .wholeNumber = true, .startText = u"15"},
    {.id = D::kPeople, .name = "PEOPLE", .wholeNumber = true, .startText = u"1"},
}};
constexpr std::array<std::uint32_t, 1> kInputs = {0b111};

CalculatorOutcome Calculate(int, std::span<const double> values, const ResultStyle& style) {
  return {
      TipText(values[0], static_cast<int>(values[1]), static_cast<int>(values[2]), style.locale)};
}

}  // namespace

constexpr CalculatorDefinition kTipCalculator{.command = "tip",
                                              .syntax = CalculatorSyntax::Words,
                                              .dialogId = D::kId,
                                              .menuCommand = D::kCommand,
                                              .menuText = D::kMenuText,
                                              .fields = kFields,
                                              .inputs = kInputs,
                                              .calculate = &Calculate,
                                              .initialFocus = 0};

}  // namespace velmora
