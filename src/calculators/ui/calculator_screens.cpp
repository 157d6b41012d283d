#include "calculators/ui/calculator_screens.h"

#include <algorithm>
#include <array>

#include "calculators/days_between.h"
#include "calculators/ui/calculator_page.h"
#include "calculators/ui/days_between_dialog.h"
#include "platform/screen_factory.h"

namespace velmora {

namespace {

struct CalculatorScreen {
  const CalculatorDefinition* calculator;
  ScreenFactory make;
};

// The calculators with a dialog of their own.
constexpr std::array<CalculatorScreen, 1> kOwnDialogs = {{
    {&kDaysBetweenCalculator, &MakeScreen<DaysBetweenDialog>},
}};

}  // namespace

std::unique_ptr<FullScreenDialog> MakeCalculatorScreen(ScreenContext& context,
                                                       const CalculatorDefinition& definition) {
  const auto own = std::find_if(
      kOwnDialogs.begin(), kOwnDialogs.end(),
      [&definition](const CalculatorScreen& screen) { return screen.calculator == &definition; });
  if (own != kOwnDialogs.end()) return own->make(context);
  return std::make_unique<CalculatorPage>(context, definition);
}

}  // namespace velmora
