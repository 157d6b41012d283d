#pragma once

#include <string_view>

namespace velmora {

// Whether Qt can open a window: a platform is named (QT_QPA_PLATFORM), or an X or Wayland
// display is set. Each argument is the variable's value, or null when it is unset.
bool HasDisplay(const char* qpaPlatform, const char* display, const char* waylandDisplay);

}  // namespace velmora
