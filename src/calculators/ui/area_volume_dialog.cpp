#include "calculators/ui/area_volume_dialog.h"

#include "calculators/area_volume.h"

namespace velmora {

AreaVolumeDialog::AreaVolumeDialog(ScreenContext& context)
    : CalculatorPage(context, kAreaVolumeCalculator) {}

}  // namespace velmora
