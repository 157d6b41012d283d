#pragma once

#include <string>

#include "engine/locale_source.h"

namespace velmora {

// A calculator's field keeps at most this many characters of typed or pasted text.
inline constexpr int kCalculatorFieldLength = 31;

// How a calculator words its numbers: the decimal places and grouping options of the settings
// and the user's locale.
struct ResultStyle {
  int deciSize;
  bool groupDigits;
  const LocaleSource& locale;
};

// What OK on a calculator shows: the result text, or the message of a refused input. An empty
// text shows nothing.
struct CalculatorOutcome {
  std::u16string text;
  bool refused = false;
  // The input at fault, whose field takes the focus with its text selected; -1 for none.
  int faultInput = -1;
};

}  // namespace velmora
