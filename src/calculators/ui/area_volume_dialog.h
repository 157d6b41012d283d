#pragma once

#include "calculators/ui/calculator_page.h"

namespace velmora {

struct ScreenContext;

// Dialog 113: areas and volumes of rectangles, prisms, triangles and pyramids.
class AreaVolumeDialog : public CalculatorPage {
  Q_OBJECT

 public:
  explicit AreaVolumeDialog(ScreenContext& context);
};

}  // namespace velmora
