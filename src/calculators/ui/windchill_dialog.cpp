#include "calculators/ui/windchill_dialog.h"

#include "calculators/windchill.h"

namespace velmora {

WindchillDialog::WindchillDialog(ScreenContext& context)
    : CalculatorPage(context, kWindchillCalculator) {}

}  // namespace velmora
