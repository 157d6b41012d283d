#include "calculators/ui/electrical_dialog.h"

#include "calculators/electrical.h"

namespace velmora {

ElectricalDialog::ElectricalDialog(ScreenContext& context)
    : CalculatorPage(context, kElectricalCalculator) {}

}  // namespace velmora
