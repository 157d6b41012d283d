#pragma once

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace velmora::fuzz {

// What strtod makes of `text` in the C locale, with what the program's readers do instead where
// they differ on purpose: "inf", "nan" and hex floats are no numbers and read as 0 (the leading
// "0" of "0x"), and a magnitude beyond the double range is `overflow`. None when the true value
// lies below the normal range, where either strtod's value or 0 is right.
inline std::optional<double> CNumber(const std::string& text, double overflow) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const auto lower = [&](std::size_t at) {
    return at < text.size() ? static_cast<char>(text[at] | 0x20) : '\0';
  };
  if ((lower(i) == 'i' && lower(i + 1) == 'n' && lower(i + 2) == 'f') ||
      (lower(i) == 'n' && lower(i + 1) == 'a' && lower(i + 2) == 'n')) {
    return 0.0;
  }
  if (text.compare(i, 1, "0") == 0 && lower(i + 1) == 'x') return 0.0;
  errno = 0;
  const double value = std::strtod(text.c_str(), nullptr);
  if (errno == ERANGE && std::isinf(value)) return std::copysign(overflow, value);
  if (errno == ERANGE || (value != 0 && std::fabs(value) < DBL_MIN)) return std::nullopt;
  return value;
}

}  // namespace velmora::fuzz
