#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string_view>

namespace velmora {

class ByteSource;

// The "From:" box keeps at most this many characters (UTF-16 units) of typed or pasted text.
inline constexpr std::size_t kFromBoxLength = 32;

// The value the "From:" box reads from this UTF-8 text once it is typed or pasted into it.
double BoxValue(std::string_view utf8);

// The box value of this UTF-8 text where the box reads a number from it; none where it reads no
// digit (an empty or blank line, "abc"), which the box would take as 0.
std::optional<double> BoxNumber(std::string_view utf8);

// Calls `convert` with BoxNumber of every line of `in` ("\n" ends a line; a last line without one
// counts too), in order, and flushes `out` after each chunk of input and at its end, so results
// show as values arrive. Memory stays bounded whatever the lengths of the lines. Stops early when
// `out` fails. Returns 0, or the errno value of a failed read (the unfinished line is then
// dropped, not guessed).
int StreamValues(ByteSource& in, std::ostream& out,
                 const std::function<void(std::optional<double>)>& convert);

}  // namespace velmora
