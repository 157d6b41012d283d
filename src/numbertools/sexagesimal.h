#pragma once

#include <string>

namespace velmora {

// Degrees, minutes and seconds as their three fields show them.
struct SexagesimalTexts {
  std::u16string degrees;
  std::u16string minutes;
  std::u16string seconds;
};

// Splits `decimal` as modf does, twice, with no rounding between the steps: the integer part
// as a whole number ("%d"), the fraction times 60 split again into whole minutes ("%d") and
// seconds ("%f"). Every part keeps the sign of `decimal`.
SexagesimalTexts SplitSexagesimal(double decimal);

// The field a join refuses, which then takes the focus.
enum class SexagesimalRefusal { None, Seconds, Minutes };

struct SexagesimalJoin {
  std::u16string decimal;  // "%f" of the sum; empty when refused
  SexagesimalRefusal refused = SexagesimalRefusal::None;
};

// ((seconds * (1/60) + minutes) * (1/60)) + degrees, evaluated in that order. Seconds, then
// minutes, of 60 or more are refused ("The number is too large."); negative ones are summed
// with their sign.
SexagesimalJoin JoinSexagesimal(double degrees, double minutes, double seconds);

}  // namespace velmora
