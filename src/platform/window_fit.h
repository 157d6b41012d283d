#pragma once

namespace velmora {

struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The handheld's portrait screen, in 96-dpi pixels: the size the main window starts at.
inline constexpr WindowSize kHandheldSize{360, 640};

// `wanted` where `room` holds it; else `wanted` made smaller, its aspect kept, until it fits
// (rounded down, at least one pixel each way).
WindowSize FitWindowSize(WindowSize wanted, WindowSize room);

}  // namespace velmora
