#pragma once

#include <span>

#include "platform/screen_factory.h"
#include "resources/menus.h"

namespace velmora {

// A command of the converter's menu and the screen it opens.
struct FeatureEntry {
  int command;
  ScreenFactory make;
};

// The one list of features: a menu command without an entry is shown disabled. The calculators'
// come from their definitions, after the others.
std::span<const FeatureEntry> Features();
const FeatureEntry* FindFeature(int command);

// The items of the converter's "Calculations" pop-up: one per calculator, in kCalculators order.
std::span<const MenuItem> CalculationItems();

}  // namespace velmora
