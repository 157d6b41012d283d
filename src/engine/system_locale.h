#pragma once

#include "engine/locale_source.h"

namespace velmora {

// The user's locale as the C library sees it (LANG, LC_ALL, LC_NUMERIC, ...), looked up on every
// call, so a changed choice shows at the next text. Falls back to the "C" locale when the
// environment names one that is not installed. A locale that defines no grouping gets that of
// GroupingWhereNone.
class SystemLocale : public LocaleSource {
 public:
  // Which point plain number texts take: "." whatever the locale (for scripts), or the locale's
  // decimal comma where it writes one (the screens).
  enum class Point { Always, LocaleComma };

  explicit SystemLocale(Point point = Point::Always) : point_(point) {}

  LocaleNumberFields NumberFields() const override;
  bool DecimalComma() const override;

 private:
  Point point_;
};

// `fields` with groups of three joined by "," (by a blank where "," is the decimal separator)
// when they define no grouping, as the C and POSIX locales do, so that digit grouping always
// groups; fields with a grouping of their own are returned as they are.
LocaleNumberFields GroupingWhereNone(LocaleNumberFields fields);

}  // namespace velmora
