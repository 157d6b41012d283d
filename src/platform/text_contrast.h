#pragma once

#include <span>

#include "platform/gradient_bands.h"

namespace velmora {

// The relative luminance of an sRGB colour, as WCAG 2 defines it: 0 for black, 1 for white.
double RelativeLuminance(Rgb colour);

// (lighter + 0.05) / (darker + 0.05) of the two luminances: 1 for one colour, 21 for black on
// white. Either order.
double ContrastRatio(Rgb a, Rgb b);

// The least contrast text must keep to its background (WCAG 2, level AA, normal text).
inline constexpr double kTextContrast = 4.5;

// The colour for text that may stand on any of `backgrounds`: `preferred` (the palette's text)
// while it keeps kTextContrast on every one, else black or white, whichever keeps more on the
// worst of them.
Rgb TextColourOn(std::span<const Rgb> backgrounds, Rgb preferred);

// The same for text anywhere on the 64-band gradient from `start` to `end`.
Rgb TextColourOnGradient(Rgb start, Rgb end, Rgb preferred);

}  // namespace velmora
