#pragma once

#include "calculators/ui/calculator_page.h"

namespace velmora {

struct ScreenContext;

// Dialog 112: Ohm's law and the power law, a third quantity from two of watts, volts, ohms and
// amperes.
class ElectricalDialog : public CalculatorPage {
  Q_OBJECT

 public:
  explicit ElectricalDialog(ScreenContext& context);
};

}  // namespace velmora
