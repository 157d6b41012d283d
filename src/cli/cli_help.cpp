#include "cli/cli_help.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "calculators/calculator_list.h"
#include "engine/utf8.h"
#include "resources/dialog_templates.h"
#include "resources/shell_resources.h"

namespace velmora {

namespace {

struct OptionHelp {
  std::string_view option;  // with its value's name
  std::string_view meaning;
};

// The options of every command but the calculators', whose come from their definitions.
constexpr auto kOptions = std::to_array<OptionHelp>({
    {"--decimals D", "0 unlimited decimals, 1 to 4 for 2, 4, 6 or 8 (default 2)"},
    {"--group", "groups the digits of a result"},
    {"--raw", "convert, queries: every digit of the result (17 significant)"},
    {"--download [URL]", "rates: fetches a rate file from URL or the settings' address"},
    {"--data DIR", "reference: reads the topic files from DIR"},
});

constexpr auto kGeneralOptions = std::to_array<OptionHelp>({
    {"-h, --help", "prints this help; after a command, that command's usage"},
    {"-V, --version", "prints the version, the copyright and the licence"},
});

constexpr std::size_t kOptionColumn = 20;

// A calculator's option, with the calculators that take it alike.
struct CalculatorOption {
  std::string option;
  std::string_view help;
  std::string commands;
};

// Adds `option`, meaning `help`, for the calculator `command`; an option several calculators
// take alike is one line naming them all ("circle and area: the height").
void AddCalculatorOption(std::vector<CalculatorOption>& options, std::string option,
                         std::string_view help, std::string_view command) {
  for (CalculatorOption& known : options) {
    if (known.option == option && known.help == help) {
      known.commands += " and " + std::string(command);
      return;
    }
  }
  options.push_back({std::move(option), help, std::string(command)});
}

// The options of the calculators that take options, in the order of their definitions.
std::vector<CalculatorOption> CalculatorOptions() {
  std::vector<CalculatorOption> options;
  for (const CalculatorDefinition* calculator : kCalculators) {
    if (calculator->syntax != CalculatorSyntax::Options) continue;
    for (const CalculatorField& field : calculator->fields) {
      if (field.option.empty()) continue;
      AddCalculatorOption(options, std::string(field.option) + ' ' + std::string(field.name),
                          field.help, calculator->command);
    }
    for (const CalculatorList& list : calculator->lists) {
      if (!list.flag.empty()) {
        AddCalculatorOption(options, std::string(list.flag), list.flagHelp, calculator->command);
      }
    }
  }
  return options;
}

void WriteOption(std::ostream& out, std::string_view option, std::string_view meaning) {
  out << "  " << option
      << std::string(kOptionColumn - 2 - std::min(option.size(), kOptionColumn - 3), ' ') << meaning
      << '\n';
}

std::u16string_view AboutText(int id) {
  if (const DialogTemplate* about = FindDialogTemplate(AboutDlg::kId)) {
    for (const ControlTemplate& control : about->controls) {
      if (control.id == id) return control.text;
    }
  }
  return {};
}

}  // namespace

void WriteHelp(std::ostream& out, std::string_view usage) {
  out << "velmora-cli: unit and currency conversions, number tools and calculators.\n\n"
      << usage
      << "\nOptions go anywhere after the command, as \"--name VALUE\" or \"--name=VALUE\";\n"
         "\"--\" ends them, so that a value may begin with \"--\".\n";
  for (const OptionHelp& option : kOptions) WriteOption(out, option.option, option.meaning);
  for (const CalculatorOption& option : CalculatorOptions()) {
    WriteOption(out, option.option, option.commands + ": " + std::string(option.help));
  }
  for (const OptionHelp& option : kGeneralOptions) WriteOption(out, option.option, option.meaning);
  out << "\nWithout VALUE, or for \"-\", convert reads one value per line of standard\n"
         "input; a line that holds no number is named on standard error and its result\n"
         "line is left empty.\n\n"
         "Exit status: 0 on success; 1 when a file could not be read or written, a\n"
         "download failed or a line of input held no number; 2 for a mistake in the\n"
         "command line.\n\n"
         "Report bugs at "
      << ToUtf8(AboutText(AboutDlg::kAddress)) << ".\n";
}

void WriteVersion(std::ostream& out) {
  out << "velmora-cli (" << ToUtf8(AboutText(AboutDlg::kName)) << ") "
      << ToUtf8(AboutText(AboutDlg::kVersion)) << '\n';
  // The notice keeps the maker's name together on the About box; a terminal wraps on its own.
  std::u16string notice(AboutText(AboutDlg::kNotice));
  std::replace(notice.begin(), notice.end(), u'\u00A0', u' ');
  out << ToUtf8(notice) << '\n' << "License: proprietary; see share/doc/velmora/copyright.\n";
}

}  // namespace velmora
