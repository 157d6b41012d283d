#pragma once

#include <string_view>

namespace velmora {

// Whether `line` is a rate file's date line as a download must have it: eight digits (YYYYMMDD)
// forming a real calendar date.
bool IsRateDateLine(std::u16string_view line);

// Whether downloaded bytes can stand as the rate file: they decode as a data file does, the first
// line is a real calendar date written as eight digits (YYYYMMDD), at least one later line holds
// a three-letter code (A to Z) and a positive rate, and the rate table would load it (no rate line
// it refuses, such as a negative rate or a second line for a code, and factors that stay normal).
bool LooksLikeRateFile(std::string_view bytes);

}  // namespace velmora
