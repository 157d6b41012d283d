#pragma once

#include <string>

namespace velmora {

// The number-format fields of the user's locale that result and money texts follow.
struct LocaleNumberFields {
  int decimals = 2;     // the locale's own count of decimals (money texts)
  int leadingZero = 1;  // 1: a value below 1 shows "0" before the separator
  int grouping = 3;     // digits per group; 0 means no grouping
  std::u16string decimalSeparator = u".";
  std::u16string thousandSeparator = u",";
  int negativeOrder = 1;  // 0 "(1.1)", 1 "-1.1", 2 "- 1.1", 3 "1.1-", 4 "1.1 -"
};

// Where the locale fields come from. Asked anew for every text, so a change of the regional
// settings shows at the next result.
class LocaleSource {
 public:
  virtual ~LocaleSource() = default;
  virtual LocaleNumberFields NumberFields() const = 0;
  // Whether edit boxes also read "," as the decimal point and plain results are written with
  // ",": the screens do where the locale writes its decimal separator so; velmora-cli never.
  virtual bool DecimalComma() const { return false; }
};

}  // namespace velmora
