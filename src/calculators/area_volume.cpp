#include "calculators/area_volume.h"

#include "engine/number_text.h"

namespace velmora {

namespace {

// A multiplication by the double nearest one third, not a division by 3.
constexpr double kOneThird = 0.3333333333333333;

}  // namespace

double ComputeAreaVolume(int kind, double b, double w, double h) {
  switch (kind) {
    case 0:
      return w * b;
    case 1:
      return (w + b) * 2;
    case 2:
      return (h * w) * b;
    case 3:
      return ((h * w) * 2 + (h * b) * 2) + (w * b) * 2;
    case 4:
      return (h * b) * 0.5;
    case 5:
      return ((h * w) * b) * kOneThird;
    default:
      return 0;
  }
}

CalculatorOutcome AreaVolumeOutcome(int kind, double b, double w, double h,
                                    const ResultStyle& style) {
  return {u"Result: " + FormatResultText(ComputeAreaVolume(kind, b, w, h), style.deciSize,
                                         style.groupDigits, style.locale)};
}

}  // namespace velmora
