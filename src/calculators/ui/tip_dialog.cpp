#include "calculators/ui/tip_dialog.h"

#include <array>

#include "calculators/tip.h"
#include "resources/calculators_resources.h"

namespace velmora {

namespace {

using D = TipDlg;

constexpr std::array<int, 3> kFields = {D::kAmount, D::kPercentage, D::kPeople};
constexpr std::array<std::uint32_t, 1> kInputs = {0b111};
constexpr std::array<std::u16string_view, 3> kStartTexts = {u"", u"15", u"1"};

CalculatorOutcome Calculate(int, std::span<const double> values, const ResultStyle&) {
  return {TipText(values[0], static_cast<int>(values[1]), static_cast<int>(values[2]))};
}

constexpr CalculatorDefinition kDefinition{
    .dialogId = D::kId,
    .kindList = 0,
    .firstKindString = 0,
    .kindCount = 1,
    .fields = kFields,
    .inputs = kInputs,
    .calculate = &Calculate,
    .wholeNumberFields = 0b110,  // the percentage and the people
    .initialTexts = kStartTexts,
    .initialFocus = 0};

}  // namespace

TipDialog::TipDialog(ScreenContext& context) : CalculatorPage(context, kDefinition) {}

}  // namespace velmora
