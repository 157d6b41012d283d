#include "cli/cli_command.h"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "cli/escaped_word.h"
#include "engine/utf8.h"

namespace velmora {

int CliFail(std::ostream& err, const std::string& message) {
  err << "velmora-cli: " << message << '\n';
  return kCliUsageError;
}

int CliRefuse(std::ostream& err, std::u16string_view message) {
  err << ToUtf8(message) << '\n';
  return kCliRefused;
}

std::string CliQuoted(std::string_view word) {
  return "'" + EscapedWord(word) + "'";
}

std::optional<int> CliWholeNumber(std::string_view word) {
  int n = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
  if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return n;
}

std::optional<std::string_view> CliArguments::Value(std::string_view name) const {
  for (const auto& [option, value] : values) {
    if (option == name) return value;
  }
  return std::nullopt;
}

bool CliArguments::Flag(std::string_view name) const {
  return std::find(flags.begin(), flags.end(), name) != flags.end();
}

std::optional<CliArguments> ParseCliArguments(std::span<const std::string_view> args,
                                              std::ostream& err, int& status,
                                              const CliOptionNames& names) {
  const auto among = [](std::span<const std::string_view> list, std::string_view word) {
    return std::find(list.begin(), list.end(), word) != list.end();
  };
  CliArguments parsed;
  const auto fail = [&](const std::string& message) -> std::optional<CliArguments> {
    status = CliFail(err, message);
    return std::nullopt;
  };
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view word = args[i];
    if (optionsEnded || !word.starts_with("--")) {
      parsed.words.push_back(word);
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    // "--name=value" is "--name value"; a value given to an option that takes none is refused.
    const std::size_t equals = word.find('=');
    const std::string_view name = word.substr(0, equals);
    std::optional<std::string_view> attached;
    if (equals != std::string_view::npos) attached = word.substr(equals + 1);
    const bool takesValue = name == "--decimals" || among(names.withValue, name);
    const bool isFlag =
        name == "--group" || (name == "--raw" && names.allowRaw) || among(names.flags, name);
    if (!takesValue && !isFlag) return fail("unknown option " + CliQuoted(name));
    if (isFlag && attached) return fail("option " + CliQuoted(name) + " takes no value");
    if (takesValue && !attached) {
      if (i + 1 == args.size()) return fail("missing value after " + CliQuoted(name));
      attached = args[++i];
    }
    if (name == "--group") {
      parsed.options.group = true;
    } else if (name == "--raw") {
      parsed.options.raw = true;
    } else if (isFlag) {
      parsed.flags.push_back(name);
    } else if (name == "--decimals") {
      const auto d = CliWholeNumber(*attached);
      if (!d || *d < 0 || *d > 4)
        return fail("decimals " + CliQuoted(*attached) + " is not 0 to 4");
      parsed.options.decimals = *d;
    } else {
      parsed.values.emplace_back(name, *attached);
    }
  }
  return parsed;
}

}  // namespace velmora
