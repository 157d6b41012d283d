#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace velmora {

class ByteSource;
class LocaleSource;

inline constexpr int kCliIoError = 1;
inline constexpr int kCliUsageError = 2;

// Runs one velmora-cli command (the arguments after the program name). Values to stream are
// read from `in`, results go to `out`, messages naming the bad word to `err`; returns the
// process exit status. A failed write to `out` is reported and gives kCliIoError.
int RunCli(std::span<const std::string_view> args, ByteSource& in, std::ostream& out,
           std::ostream& err, const LocaleSource& locale);

}  // namespace velmora
