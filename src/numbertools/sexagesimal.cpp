#include "numbertools/sexagesimal.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/number_text.h"

namespace velmora {

namespace {

constexpr int kSecondsDecimals = 6;
constexpr double kSixtieth = 1.0 / 60;

// "%d" of a whole number. One beyond the range of int shows all its digits rather than the
// wrapped value a plain conversion would give.
std::u16string WholeText(double whole) {
  if (whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()) {
    const std::string text = std::to_string(static_cast<int>(whole));
    return std::u16string(text.begin(), text.end());
  }
  return FixedText(whole, 0);
}

}  // namespace

SexagesimalTexts SplitSexagesimal(double decimal) {
  double degrees = 0;
  const double fraction = std::modf(decimal, &degrees);
  double minutes = 0;
  const double minuteFraction = std::modf(fraction * 60, &minutes);
  return {WholeText(degrees), WholeText(minutes), FixedText(minuteFraction * 60, kSecondsDecimals)};
}

SexagesimalJoin JoinSexagesimal(double degrees, double minutes, double seconds) {
  if (seconds >= 60) return {{}, SexagesimalRefusal::Seconds};
  if (minutes >= 60) return {{}, SexagesimalRefusal::Minutes};
  return {FixedText(((seconds * kSixtieth + minutes) * kSixtieth) + degrees, kSecondsDecimals)};
}

}  // namespace velmora
