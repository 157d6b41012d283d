#include "cli/cli_commands.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <sstream>
#include <vector>

#include "cli/calculator_commands.h"
#include "cli/cli_command.h"
#include "cli/cli_help.h"
#include "cli/convert_commands.h"
#include "cli/currency_commands.h"
#include "cli/numbertools_commands.h"
#include "cli/query_commands.h"
#include "cli/reference_commands.h"

namespace velmora {

namespace {

// One line per command; the calculators' commands, one per definition, come between these two.
constexpr auto kCommandsBeforeCalculators = std::to_array<CliCommand>({
    {"categories", "", &RunCategories},
    {"units", "CATEGORY", &RunUnits},
    {"convert",
     "CATEGORY FROM TO [VALUE...] [--decimals D] [--group] [--raw]\n"
     "       (without VALUE, or for \"-\", one value per line of standard input)",
     &RunConvert},
    {"rates", "[--download [URL]]", &RunRates},
    {"currency", "AMOUNT FROM TO [TO...] [--group]", &RunCurrency},
});
constexpr auto kCommandsAfterCalculators = std::to_array<CliCommand>({
    {"base", "dec|hex|oct|bin TEXT [--group]", &RunBase},
    {"sexagesimal", "DECIMAL | D M S", &RunSexagesimal},
    {"price", "PRICE QUANTITY [--group]", &RunPrice},
    {"reference", "[TOPIC [ENTRY]] [--data DIR]", &RunReference},
    {"find", "WORD...", &RunFind},
});

// Every command, in the order the usage lists them.
const std::vector<CliCommand>& Commands() {
  static const std::vector<CliCommand> commands = [] {
    std::vector<CliCommand> all(kCommandsBeforeCalculators.begin(),
                                kCommandsBeforeCalculators.end());
    const std::span<const CliCommand> calculators = CalculatorCommands();
    all.insert(all.end(), calculators.begin(), calculators.end());
    all.insert(all.end(), kCommandsAfterCalculators.begin(), kCommandsAfterCalculators.end());
    return all;
  }();
  return commands;
}

constexpr auto kHelpWords = std::to_array<std::string_view>({"--help", "-h"});
constexpr auto kVersionWords = std::to_array<std::string_view>({"--version", "-V"});

bool IsOneOf(std::string_view word, std::span<const std::string_view> words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

void WriteCommandUsage(std::ostream& stream, const char* lead, const CliCommand& command) {
  stream << lead << "velmora-cli " << command.name;
  if (!command.usage.empty()) stream << ' ' << command.usage;
  stream << '\n';
}

// "--help" among a command's options (those before a "--").
bool AsksForHelp(std::span<const std::string_view> args) {
  const auto end = std::find(args.begin(), args.end(), "--");
  return std::find(args.begin(), end, "--help") != end;
}

void WriteUsage(std::ostream& stream) {
  const char* lead = "usage: ";
  for (const CliCommand& command : Commands()) {
    WriteCommandUsage(stream, lead, command);
    lead = "       ";
  }
  stream << lead << "velmora-cli " << kQueryUsage << '\n';
  stream << lead << "velmora-cli --help | --version\n";
}

int RunCommand(std::span<const std::string_view> args, ByteSource& in, std::ostream& out,
               std::ostream& err, const LocaleSource& locale) {
  if (args.empty()) {
    WriteUsage(err);
    return kCliUsageError;
  }
  // Asked for, the usage and the version are the answer: standard output, status 0.
  if (IsOneOf(args[0], kHelpWords)) {
    std::ostringstream usage;
    WriteUsage(usage);
    WriteHelp(out, usage.str());
    return 0;
  }
  if (IsOneOf(args[0], kVersionWords)) {
    WriteVersion(out);
    return 0;
  }
  for (const CliCommand& command : Commands()) {
    if (command.name != args[0]) continue;
    if (AsksForHelp(args.subspan(1))) {
      WriteCommandUsage(out, "usage: ", command);
      return 0;
    }
    CliCall call{args.subspan(1), in, out, err, locale};
    return command.run(call);
  }
  if (StartsQuery(args)) {
    CliCall call{args, in, out, err, locale};
    return RunQuery(call);
  }
  err << "velmora-cli: unknown command " << CliQuoted(args[0]) << '\n';
  WriteUsage(err);
  return kCliUsageError;
}

}  // namespace

int RunCli(std::span<const std::string_view> args, ByteSource& in, std::ostream& out,
           std::ostream& err, const LocaleSource& locale) {
  const int status = RunCommand(args, in, out, err, locale);
  if (!out.flush()) {
    err << "velmora-cli: cannot write standard output\n";
    return kCliIoError;
  }
  return status;
}

}  // namespace velmora
