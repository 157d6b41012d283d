#include "calculators/ui/windchill_dialog.h"

#include <array>

#include "calculators/windchill.h"
#include "resources/calculators_resources.h"

namespace velmora {

namespace {

using D = WindchillDlg;

constexpr std::array<int, 2> kFields = {D::kTemperature, D::kSpeed};
constexpr std::array<std::uint32_t, 1> kInputs = {0b11};
constexpr std::array<std::u16string_view, 2> kTemperatureUnits = {u"\u00B0C", u"F"};
constexpr std::array<std::u16string_view, 3> kSpeedUnits = {u"km/h", u"mph", u"knot"};
constexpr std::array<CalculatorList, 2> kLists = {{
    {.id = D::kTemperatureUnit, .items = kTemperatureUnits},
    {.id = D::kSpeedUnit, .items = kSpeedUnits},
}};

CalculatorOutcome Calculate(int, std::span<const double> values, const ResultStyle&) {
  return WindchillOutcome(
      static_cast<int>(values[0]), static_cast<TemperatureUnit>(static_cast<int>(values[2])),
      static_cast<int>(values[1]), static_cast<SpeedUnit>(static_cast<int>(values[3])));
}

constexpr CalculatorDefinition kDefinition{.dialogId = D::kId,
                                           .kindList = 0,
                                           .firstKindString = 0,
                                           .kindCount = 1,
                                           .fields = kFields,
                                           .inputs = kInputs,
                                           .calculate = &Calculate,
                                           .lists = kLists,
                                           .wholeNumberFields = 0b11,
                                           .initialFocus = 0};

}  // namespace

WindchillDialog::WindchillDialog(ScreenContext& context) : CalculatorPage(context, kDefinition) {}

}  // namespace velmora
