#pragma once

#include "cli/cli_command.h"

namespace velmora {

// rates: the date and source of the rates in use, then each code and its rate text.
// rates --download [URL]: the currency screen's checked download into the documents folder.
int RunRates(CliCall& call);
// currency AMOUNT FROM TO [TO...]: each target's code, factor and amount as the rows show them.
int RunCurrency(CliCall& call);

}  // namespace velmora
