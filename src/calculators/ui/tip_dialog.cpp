#include "calculators/ui/tip_dialog.h"

#include "calculators/tip.h"

namespace velmora {

TipDialog::TipDialog(ScreenContext& context) : CalculatorPage(context, kTipCalculator) {}

}  // namespace velmora
