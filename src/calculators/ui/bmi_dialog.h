#pragma once

#include "calculators/ui/calculator_page.h"

namespace velmora {

struct ScreenContext;

// Dialog 123: the body mass index of a weight and a height, metric or imperial, and its class.
class BmiDialog : public CalculatorPage {
  Q_OBJECT

 public:
  explicit BmiDialog(ScreenContext& context);
};

}  // namespace velmora
