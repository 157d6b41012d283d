#pragma once

#include <memory>

namespace velmora {

class FullScreenDialog;
struct ScreenContext;

// Makes a screen; nullptr when it cannot open (it has said why).
using ScreenFactory = std::unique_ptr<FullScreenDialog> (*)(ScreenContext& context);

// The one shape of a screen: made from the context, or by its own Open(context) where it may
// refuse to open.
template <class Screen>
std::unique_ptr<FullScreenDialog> MakeScreen(ScreenContext& context) {
  if constexpr (requires { Screen::Open(context); }) {
    return Screen::Open(context);
  } else {
    return std::make_unique<Screen>(context);
  }
}

}  // namespace velmora
