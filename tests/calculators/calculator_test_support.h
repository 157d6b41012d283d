#pragma once

#include <string>

#include "calculators/calculator_outcome.h"
#include "engine/locale_source.h"
#include "engine/utf8.h"

namespace velmora::testing {

// Group size 3, "," between groups, "." before the decimals.
class EnglishLocale : public LocaleSource {
 public:
  LocaleNumberFields NumberFields() const override { return {}; }
};

inline const LocaleSource& English() {
  static const EnglishLocale locale;
  return locale;
}

// The first-run options: four decimals, no grouping.
inline ResultStyle FourPlaces() {
  return {2, false, English()};
}
inline ResultStyle Unlimited() {
  return {0, false, English()};
}

// Readable failure output.
inline std::string Utf8(std::u16string_view text) {
  return ToUtf8(text);
}

}  // namespace velmora::testing
