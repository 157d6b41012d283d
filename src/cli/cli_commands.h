#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace velmora {

class LocaleSource;

inline constexpr int kCliUsageError = 2;

// Runs one velmora-cli command (the arguments after the program name). Results go to `out`,
// messages naming the bad word to `err`; returns the process exit status.
int RunCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
           const LocaleSource& locale);

}  // namespace velmora
