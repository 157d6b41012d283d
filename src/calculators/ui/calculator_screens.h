#pragma once

#include <memory>

namespace velmora {

class FullScreenDialog;
struct CalculatorDefinition;
struct ScreenContext;

// The screen of calculator `definition`: its own dialog where it has one, else a CalculatorPage
// made from the definition.
std::unique_ptr<FullScreenDialog> MakeCalculatorScreen(ScreenContext& context,
                                                       const CalculatorDefinition& definition);

}  // namespace velmora
