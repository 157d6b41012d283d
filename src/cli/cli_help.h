#pragma once

#include <iosfwd>
#include <string_view>

namespace velmora {

// The answer to --help: what the tool is, `usage` (its commands), what each option does, the exit
// statuses and where to report bugs.
void WriteHelp(std::ostream& out, std::string_view usage);

// The answer to --version: the name and version the About box shows, its copyright notice and
// the licence.
void WriteVersion(std::ostream& out);

}  // namespace velmora
