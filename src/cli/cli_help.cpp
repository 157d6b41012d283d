#include "cli/cli_help.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string>

#include "engine/utf8.h"
#include "resources/dialog_templates.h"
#include "resources/shell_resources.h"

namespace velmora {

namespace {

struct OptionHelp {
  std::string_view option;  // with its value's name
  std::string_view meaning;
};

constexpr auto kOptions = std::to_array<OptionHelp>({
    {"--decimals D", "0 unlimited decimals, 1 to 4 for 2, 4, 6 or 8 (default 2)"},
    {"--group", "groups the digits of a result"},
    {"--raw", "convert, queries: every digit of the result (17 significant)"},
    {"--download [URL]", "rates: fetches a rate file from URL or the settings' address"},
    {"--data DIR", "reference: reads the topic files from DIR"},
    {"--radius R", "circle: the radius"},
    {"--angle A", "circle: the angle, in degrees"},
    {"--radians", "circle: the angle is in radians"},
    {"--height H", "circle and area: the height"},
    {"--base B", "area: the base"},
    {"--width W", "area: the width"},
    {"--watts P", "electrical: the power, in watts"},
    {"--volts V", "electrical: the voltage, in volts"},
    {"--ohms R", "electrical: the resistance, in ohms"},
    {"--amperes I", "electrical: the current, in amperes"},
    {"-h, --help", "prints this help; after a command, that command's usage"},
    {"-V, --version", "prints the version, the copyright and the licence"},
});

constexpr std::size_t kOptionColumn = 20;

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
  for (const OptionHelp& option : kOptions) {
    out << "  " << option.option
        << std::string(kOptionColumn - 2 - std::min(option.option.size(), kOptionColumn - 3), ' ')
        << option.meaning << '\n';
  }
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
