#pragma once

#include "calculators/ui/calculator_page.h"

namespace velmora {

struct ScreenContext;

// Dialog 111: circle and trigonometry, one of fifteen calculations from a radius, an angle in
// degrees or radians and a height.
class CircleDialog : public CalculatorPage {
  Q_OBJECT

 public:
  explicit CircleDialog(ScreenContext& context);
};

}  // namespace velmora
