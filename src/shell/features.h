#pragma once

#include <span>

#include "platform/screen_factory.h"

namespace velmora {

// A command of the converter's menu and the screen it opens.
struct FeatureEntry {
  int command;
  ScreenFactory make;
};

// The one list of features: a menu command without an entry is shown disabled.
std::span<const FeatureEntry> Features();
const FeatureEntry* FindFeature(int command);

}  // namespace velmora
