#pragma once

#include "cli/cli_command.h"

namespace velmora {

// Runs one velmora-cli command (the arguments after the program name). Values to stream are
// read from `in`, results go to `out`, messages naming the bad word to `err`; returns the
// process exit status. A failed write to `out` is reported and gives kCliIoError.
int RunCli(std::span<const std::string_view> args, ByteSource& in, std::ostream& out,
           std::ostream& err, const LocaleSource& locale);

}  // namespace velmora
