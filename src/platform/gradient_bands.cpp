#include "platform/gradient_bands.h"

namespace velmora {

namespace {

std::uint8_t Mix(std::uint8_t start, std::uint8_t end, int index) {
  return static_cast<std::uint8_t>(((kGradientBandCount - index) * start + index * end) /
                                   kGradientBandCount);
}

}  // namespace

Rgb GradientBandColour(Rgb start, Rgb end, int index) {
  return {Mix(start.red, end.red, index), Mix(start.green, end.green, index),
          Mix(start.blue, end.blue, index)};
}

std::vector<GradientBand> GradientBands(PixelRect rect, Rgb start, Rgb end,
                                        GradientDirection direction) {
  std::vector<GradientBand> bands;
  const long long w = rect.right - rect.left;
  const long long h = rect.bottom - rect.top;
  for (int i = 0; i < kGradientBandCount; ++i) {
    PixelRect band = rect;
    if (direction == GradientDirection::Horizontal) {
      band.left = rect.left + static_cast<int>(w * i / kGradientBandCount);
      band.right = rect.left + static_cast<int>(w * (i + 1) / kGradientBandCount);
    } else {
      band.top = rect.bottom - static_cast<int>(h * (i + 1) / kGradientBandCount);
      band.bottom = rect.bottom - static_cast<int>(h * i / kGradientBandCount);
    }
    if (band.right <= band.left || band.bottom <= band.top) continue;
    bands.push_back({band, GradientBandColour(start, end, i)});
  }
  return bands;
}

}  // namespace velmora
