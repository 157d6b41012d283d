#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class ByteSource;
class LocaleSource;

inline constexpr int kCliIoError = 1;
inline constexpr int kCliRefused = 1;  // the screen's own refusal ("Invalid value.")
inline constexpr int kCliUsageError = 2;
inline constexpr int kCliBadLine = 1;  // a line of standard input that holds no number

// One run of a command: its arguments (after the command word) and its streams.
struct CliCall {
  std::span<const std::string_view> args;
  ByteSource& in;
  std::ostream& out;
  std::ostream& err;
  const LocaleSource& locale;
};

// A command of velmora-cli. Each area lists its commands in a file of its own; the table in
// cli_commands.cpp names them, one line each, but for the calculators, which come from their
// definitions.
struct CliCommand {
  std::string_view name;
  std::string_view usage;  // the arguments, as the usage text shows them
  int (*run)(CliCall& call);
};

// Names `message` on the error stream; returns kCliUsageError.
int CliFail(std::ostream& err, const std::string& message);
// The screen's refusal text on the error stream; returns kCliRefused.
int CliRefuse(std::ostream& err, std::u16string_view message);
// `word` in quotes, control characters escaped, for messages.
std::string CliQuoted(std::string_view word);
// A whole decimal number, nothing before or after it.
std::optional<int> CliWholeNumber(std::string_view word);

// The options of a result that the converter's settings shape.
struct CliResultOptions {
  int decimals = 2;  // DeciSize: 0 unlimited, 1 to 4
  bool group = false;
  bool raw = false;  // all 17 significant digits, not the screen's text
};

// What a command accepts besides the result options: options that take a value ("--radius")
// and options that stand alone ("--radians").
struct CliOptionNames {
  bool allowRaw = false;
  std::span<const std::string_view> withValue = {};
  std::span<const std::string_view> flags = {};
};

struct CliArguments {
  CliResultOptions options;
  std::vector<std::string_view> words;  // everything that is not an option, in order
  std::vector<std::pair<std::string_view, std::string_view>> values;  // option, its value
  std::vector<std::string_view> flags;

  // The value of option `name`; none when it was not given.
  std::optional<std::string_view> Value(std::string_view name) const;
  bool Flag(std::string_view name) const;
};

// Splits `args` into the result options (--decimals D, --group, --raw where allowed), the
// command's own options and the other words, as GNU tools read them: options anywhere,
// "--name=value" or "--name value", and "--" ends the options. A bad or unknown option is
// reported: none, with `status` set to kCliUsageError.
std::optional<CliArguments> ParseCliArguments(std::span<const std::string_view> args,
                                              std::ostream& err, int& status,
                                              const CliOptionNames& names = {});

}  // namespace velmora
