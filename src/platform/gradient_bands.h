#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Half-open pixel rectangle: [left, right) x [top, bottom).
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

enum class GradientDirection { Horizontal, Vertical };

struct GradientBand {
  PixelRect rect;
  Rgb colour;
};

inline constexpr int kGradientBandCount = 64;

// The colour of band `index` (0 to 63): floor(((64 - i) * start + i * end) / 64) per channel.
Rgb GradientBandColour(Rgb start, Rgb end, int index);

// The 64 bands of a gradient over `rect`, band 0 at the left (horizontal) or at the bottom
// (vertical); bands of zero width or height are left out.
std::vector<GradientBand> GradientBands(PixelRect rect, Rgb start, Rgb end,
                                        GradientDirection direction);

}  // namespace velmora
