#pragma once

#include "cli/cli_command.h"

namespace velmora {

// categories: the 19 category numbers and names.
int RunCategories(CliCall& call);
// units CATEGORY: a category's unit indices and names.
int RunUnits(CliCall& call);
// convert CATEGORY FROM TO [VALUE...]: as the converter screen converts; without VALUE, or for
// "-", one value per line of standard input.
int RunConvert(CliCall& call);

}  // namespace velmora
