#pragma once

#include "calculators/ui/calculator_page.h"

namespace velmora {

struct ScreenContext;

// Dialog 124: a bill with its tip, and the total split among people.
class TipDialog : public CalculatorPage {
  Q_OBJECT

 public:
  explicit TipDialog(ScreenContext& context);
};

}  // namespace velmora
