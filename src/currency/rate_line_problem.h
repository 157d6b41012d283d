#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// Why a rate line can't stand in a rate file. A rate text without a number is no fault: its
// rate is 0, unknown.
enum class RateLineFault {
  NotFinite,  // "nan", "inf" or a number beyond the range of a double
  Negative,   // below zero, or -0
  TooSmall,   // above zero but below the normal range, read as 0 or too close to it
  Repeated,   // a code that an earlier line gives already
};

struct RateLineProblem {
  std::size_t lineNumber = 0;  // 1 for the file's first line, every line break counting
  std::u16string line;
  RateLineFault fault = RateLineFault::NotFinite;
};

// What the fault is, in English, for velmora-cli ("the rate is negative").
std::string_view RateLineFaultText(RateLineFault fault);

}  // namespace velmora
