#include "platform/text_contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {

namespace {

double Linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double WorstContrast(std::span<const Rgb> backgrounds, Rgb text) {
  double worst = 21.0;
  for (const Rgb& background : backgrounds)
    worst = std::min(worst, ContrastRatio(background, text));
  return worst;
}

}  // namespace

double RelativeLuminance(Rgb colour) {
  return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

double ContrastRatio(Rgb a, Rgb b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb TextColourOn(std::span<const Rgb> backgrounds, Rgb preferred) {
  if (WorstContrast(backgrounds, preferred) >= kTextContrast) return preferred;
  constexpr Rgb kBlack{0, 0, 0};
  constexpr Rgb kWhite{255, 255, 255};
  return WorstContrast(backgrounds, kBlack) >= WorstContrast(backgrounds, kWhite) ? kBlack : kWhite;
}

Rgb TextColourOnGradient(Rgb start, Rgb end, Rgb preferred) {
  std::array<Rgb, kGradientBandCount> bands;
  for (int i = 0; i < kGradientBandCount; ++i) bands[i] = GradientBandColour(start, end, i);
  return TextColourOn(bands, preferred);
}

}  // namespace velmora
