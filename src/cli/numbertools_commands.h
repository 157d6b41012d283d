#pragma once

#include "cli/cli_command.h"

namespace velmora {

// base dec|hex|oct|bin TEXT: TEXT read as that field of the number base screen reads it, then
// the four fields as Enter rewrites them, one line each ("dec ...", "hex ...", ...).
int RunBase(CliCall& call);
// sexagesimal DECIMAL: the degrees, minutes and seconds fields; sexagesimal D M S: the decimal
// field.
int RunSexagesimal(CliCall& call);
// price PRICE QUANTITY: the unit price a row of the price comparison shows.
int RunPrice(CliCall& call);

}  // namespace velmora
