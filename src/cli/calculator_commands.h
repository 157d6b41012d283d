#pragma once

#include <span>
#include <string>

#include "calculators/calculator_definition.h"
#include "cli/cli_command.h"

namespace velmora {

// The calculators, printing what their screens show (one line per line of the message box),
// the fields given as text and read as the screens read them. A refusal prints the screen's
// message on the error stream and gives kCliRefused. KIND is the position in the screen's list;
// a field or flag that the kind does not read is a usage error, as its screen keeps the field
// empty and read-only; a field not given is empty.

// One command per calculator of kCalculators, in its order, each run by RunCalculator.
std::span<const CliCommand> CalculatorCommands();

int RunCalculator(const CalculatorDefinition& definition, CliCall& call);

// The arguments of `definition`'s command, as the usage text shows them.
std::string CalculatorUsage(const CalculatorDefinition& definition);

}  // namespace velmora
