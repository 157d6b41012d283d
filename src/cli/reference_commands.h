#pragma once

#include "cli/cli_command.h"

namespace velmora {

// reference [TOPIC [ENTRY]] [--data DIR]: the topics as the references list shows them; a
// topic's list, its spinner's entries or its tree; the list an entry of the spinner shows.
int RunReference(CliCall& call);

}  // namespace velmora
