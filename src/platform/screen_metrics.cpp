#include "platform/screen_metrics.h"

#include <cmath>

namespace velmora {

int ScaleLength(int length96, double dpi) {
  return static_cast<int>(std::lround(length96 * dpi / 96.0));
}

int PointFontHeight(int tenths, double dpi) {
  return -static_cast<int>(std::floor(dpi * tenths / 720.0 + 0.5));
}

namespace {

// Multiply then divide, rounding half away from zero, as the dialog manager does.
int MulDiv(int value, int numerator, int denominator) {
  return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

}  // namespace

int DialogUnitsToPixelsX(int units, int averageCharWidth) {
  return MulDiv(units, averageCharWidth, 4);
}

int DialogUnitsToPixelsY(int units, int charHeight) {
  return MulDiv(units, charHeight, 8);
}

}  // namespace velmora
