#pragma once

#include <iosfwd>

#include "cli/cli_command.h"
#include "datafile/folders.h"

namespace velmora {

// The folders the currency screen uses: the installed data and the user's documents.
Folders CurrencyFolders();
// Message 21 (with the web site) or 26 of the rate file, on the error stream.
void WriteRateMessage(std::ostream& err, int number);

// rates: the date and source of the rates in use, then each code and its rate text.
// rates --download [URL]: the currency screen's checked download into the documents folder.
int RunRates(CliCall& call);
// currency AMOUNT FROM TO [TO...]: each target's code, factor and amount as the rows show them.
int RunCurrency(CliCall& call);

}  // namespace velmora
