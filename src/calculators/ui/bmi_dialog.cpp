#include "calculators/ui/bmi_dialog.h"

#include "calculators/body_mass_index.h"

namespace velmora {

BmiDialog::BmiDialog(ScreenContext& context) : CalculatorPage(context, kBmiCalculator) {}

}  // namespace velmora
