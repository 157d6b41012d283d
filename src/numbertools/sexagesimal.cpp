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

// "%f" of the seconds, which keep the angle's sign even at zero: -10.5 gives -10, -30 and
// -0.000000.
std::u16string SecondsText(double seconds) {
  const std::u16string text = FixedText(seconds, kSecondsDecimals);
  if (std::signbit(seconds) && !std::isnan(seconds) && !text.starts_with(u'-')) return u"-" + text;
  return text;
}

}  // namespace

SexagesimalTexts SplitSexagesimal(double decimal) {
  double degrees = 0;
  const double fraction = std::modf(decimal, &degrees);
  double minutes = 0;
  const double minuteFraction = std::modf(fraction * 60, &minutes);
  return {WholeText(degrees), WholeText(minutes), SecondsText(minuteFraction * 60)};
}

SexagesimalJoin JoinSexagesimal(double degrees, double minutes, double seconds) {
  if (seconds >= 60) return {{}, SexagesimalRefusal::Seconds};
  if (minutes >= 60) return {{}, SexagesimalRefusal::Minutes};
  return {FixedText(((seconds * kSixtieth + minutes) * kSixtieth) + degrees, kSecondsDecimals)};
}

}  // namespace velmora
