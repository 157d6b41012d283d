#pragma once

#include <string>

#include "engine/locale_source.h"

namespace velmora {

// How a calculator words its numbers: the decimal places and grouping options of the settings
// and the user's locale.
struct ResultStyle {
  int deciSize;
  bool groupDigits;
  const LocaleSource& locale;
};

// What OK on a calculator shows: the result text, or the message of a refused input.
struct CalculatorOutcome {
  std::u16string text;
  bool refused = false;
};

}  // namespace velmora
