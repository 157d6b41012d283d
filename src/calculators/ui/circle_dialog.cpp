#include "calculators/ui/circle_dialog.h"

#include "calculators/circle.h"

namespace velmora {

CircleDialog::CircleDialog(ScreenContext& context) : CalculatorPage(context, kCircleCalculator) {}

}  // namespace velmora
