#pragma once

#include <memory>
#include <span>

namespace velmora {

class FullScreenDialog;
struct ScreenContext;

// Makes a feature screen; nullptr when it cannot open (it has said why).
using ScreenFactory = std::unique_ptr<FullScreenDialog> (*)(ScreenContext& context);

// A command of the converter's menu and the screen it opens.
struct FeatureEntry {
  int command;
  ScreenFactory make;
};

// The one list of features: a menu command without an entry is shown disabled.
std::span<const FeatureEntry> Features();
const FeatureEntry* FindFeature(int command);

// The one shape of a feature screen: made from the context, or by its own Open(context) where
// it may refuse to open.
template <class Screen>
std::unique_ptr<FullScreenDialog> MakeScreen(ScreenContext& context) {
  if constexpr (requires { Screen::Open(context); }) {
    return Screen::Open(context);
  } else {
    return std::make_unique<Screen>(context);
  }
}

}  // namespace velmora
