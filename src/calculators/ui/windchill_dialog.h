#pragma once

#include "calculators/ui/calculator_page.h"

namespace velmora {

struct ScreenContext;

// Dialog 115: the felt temperature of an air temperature and a wind speed, in their units.
class WindchillDialog : public CalculatorPage {
  Q_OBJECT

 public:
  explicit WindchillDialog(ScreenContext& context);
};

}  // namespace velmora
