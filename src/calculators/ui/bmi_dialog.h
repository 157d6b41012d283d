#pragma once

#include "calculators/ui/calculator_page.h"

namespace velmora {

struct ScreenContext;

// Dialog 123: the body mass index of a weight and a height, metric or imperial, and its class.
// The unit list is the list of kinds; changing it names the other units beside the fields and
// leaves the typed values as they are.
class BmiDialog : public CalculatorPage {
  Q_OBJECT

 public:
  explicit BmiDialog(ScreenContext& context);

 protected:
  void initDialog() override;

 private:
  void showUnits();
};

}  // namespace velmora
