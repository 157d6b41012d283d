#include "platform/surface_colours.h"

#include <array>

#include "platform/text_contrast.h"

namespace velmora {

Rgb ToRgb(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
          static_cast<std::uint8_t>(rgb.blue())};
}

QColor ToQColor(Rgb colour) {
  return {colour.red, colour.green, colour.blue};
}

QColor TextColourFor(const QColor& background, const QColor& preferred) {
  const std::array<Rgb, 1> backgrounds = {ToRgb(background)};
  return ToQColor(TextColourOn(backgrounds, ToRgb(preferred)));
}

QColor TextColourForGradient(const QColor& start, const QColor& end, const QColor& preferred) {
  return ToQColor(TextColourOnGradient(ToRgb(start), ToRgb(end), ToRgb(preferred)));
}

}  // namespace velmora
