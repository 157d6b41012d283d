#pragma once

#include <functional>

#include "calculators/calculator_definition.h"
#include "calculators/ui/calculator_screens.h"
#include "ui_test_support.h"

namespace velmora::testing {

// Runs the screen the program opens for a calculator (a CalculatorPage unless it has a dialog of
// its own) as `Dialog`; `body` drives it and the screen is cancelled after it.
template <class Dialog>
struct CalculatorRun : ScreenWorld {
  void Run(const CalculatorDefinition& calculator, const std::function<void(Dialog&)>& body) {
    RunScreen(
        [&calculator](ScreenContext& context) { return MakeCalculatorScreen(context, calculator); },
        {[&](FullScreenDialog& page) {
          body(dynamic_cast<Dialog&>(page));
          if (page.isRunning()) page.done(kIdCancel);
        }});
  }
};

}  // namespace velmora::testing
