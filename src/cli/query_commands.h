#pragma once

#include <string_view>

#include "cli/cli_command.h"

namespace velmora {

// The arguments of a query, as the usage shows them.
inline constexpr std::string_view kQueryUsage =
    "VALUE UNIT [to|in|as|= UNIT] [--decimals D] [--group] [--raw]\n"
    "       (\"100 km/h to mph\"; one argument or several)";

// True when the arguments, whose first names no command, read as a query.
bool StartsQuery(std::span<const std::string_view> words);
// VALUE UNIT [to UNIT]: the answer as the "To:" box (or the currency rows) show it and the
// target, or without a target every unit of the category, one "value<TAB>unit" a line.
int RunQuery(CliCall& call);
// find WORD...: the units the words match, best first, one "category<TAB>unit" a line.
int RunFind(CliCall& call);

}  // namespace velmora
