#pragma once

#include <cstddef>

namespace velmora {

// Four times the largest file that comes with the program, and the download's size limit; a
// larger file is not read. With kMaxDataLines, this bounds what any reader holds and how long a
// screen takes to show it.
inline constexpr std::size_t kMaxDataFileBytes = 1 << 20;
// Lines after this many are not read: a table with more rows than this is no reference table
// (the largest that comes with the program has 4,554).
inline constexpr std::size_t kMaxDataLines = 20000;

}  // namespace velmora
