#include "cli/cli_commands.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/escaped_word.h"
#include "cli/value_input.h"
#include "engine/number_text.h"
#include "engine/unit_category.h"
#include "engine/unit_tables.h"
#include "engine/utf8.h"
#include "shell/app_settings.h"

namespace velmora {

namespace {

constexpr std::string_view kUsage =
    "usage: velmora-cli categories\n"
    "       velmora-cli units CATEGORY\n"
    "       velmora-cli convert CATEGORY FROM TO [VALUE...] [--decimals D] [--group] [--raw]\n"
    "       (without VALUE, or for \"-\", one value per line of standard input)\n";

std::optional<int> WholeNumber(std::string_view word) {
  int n = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
  if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return n;
}

// A category by number or by name; names match exactly first, then ignoring ASCII case.
std::optional<int> FindCategory(std::string_view word) {
  if (auto n = WholeNumber(word)) {
    if (*n >= 0 && *n < kCategoryCount) return n;
    return std::nullopt;
  }
  const std::u16string wanted = FromUtf8(word);
  auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; };
  auto sameIgnoringCase = [&](std::u16string_view a) {
    if (a.size() != wanted.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (fold(a[i]) != fold(wanted[i])) return false;
    }
    return true;
  };
  for (int c = 0; c < kCategoryCount; ++c) {
    if (CategoryName(c) == wanted) return c;
  }
  for (int c = 0; c < kCategoryCount; ++c) {
    if (sameIgnoringCase(CategoryName(c))) return c;
  }
  return std::nullopt;
}

// A unit of `category` by index or by its exact name.
std::optional<int> FindUnit(int category, std::string_view word) {
  const auto units = CategoryTableOf(category).units;
  if (auto n = WholeNumber(word)) {
    if (*n >= 0 && *n < static_cast<int>(units.size())) return n;
    return std::nullopt;
  }
  const std::u16string wanted = FromUtf8(word);
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (units[i].name == wanted) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::string Quoted(std::string_view word) {
  return "'" + EscapedWord(word) + "'";
}

int Fail(std::ostream& err, const std::string& message) {
  err << "velmora-cli: " << message << '\n';
  return kCliUsageError;
}

int ListCategories(std::ostream& out) {
  for (int c = 0; c < kCategoryCount; ++c) {
    out << c << '\t' << ToUtf8(CategoryName(c)) << '\n';
  }
  return 0;
}

int ListUnits(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return Fail(err, "missing CATEGORY");
  if (args.size() > 1) return Fail(err, "unexpected argument " + Quoted(args[1]));
  const auto category = FindCategory(args[0]);
  if (!category) return Fail(err, "unknown category " + Quoted(args[0]));
  const auto units = CategoryTableOf(*category).units;
  for (std::size_t i = 0; i < units.size(); ++i) {
    out << i << '\t' << ToUtf8(units[i].name) << '\n';
  }
  return 0;
}

struct ResultStyle {
  int decimals = 2;
  bool group = false;
  bool raw = false;
};

void WriteResult(std::ostream& out, double result, const ResultStyle& style,
                 const LocaleSource& locale) {
  if (style.raw) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", result);
    out << text << '\n';
  } else {
    out << ToUtf8(FormatResultText(result, style.decimals, style.group, locale)) << '\n';
  }
}

int Convert(std::span<const std::string_view> args, ByteSource& in, std::ostream& out,
            std::ostream& err, const LocaleSource& locale) {
  static constexpr const char* kNames[] = {"CATEGORY", "FROM", "TO"};
  std::vector<std::string_view> positional;
  ResultStyle style;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view word = args[i];
    if (word == "--group") {
      style.group = true;
    } else if (word == "--raw") {
      style.raw = true;
    } else if (word == "--decimals") {
      if (i + 1 == args.size()) return Fail(err, "missing D after '--decimals'");
      const auto d = WholeNumber(args[++i]);
      if (!d || *d < 0 || *d > 4) {
        return Fail(err, "decimals " + Quoted(args[i]) + " is not 0 to 4");
      }
      style.decimals = *d;
    } else if (word.starts_with("--")) {
      return Fail(err, "unknown option " + Quoted(word));
    } else {
      positional.push_back(word);
    }
  }
  if (positional.size() < 3) return Fail(err, std::string("missing ") + kNames[positional.size()]);

  const auto category = FindCategory(positional[0]);
  if (!category) return Fail(err, "unknown category " + Quoted(positional[0]));
  const auto from = FindUnit(*category, positional[1]);
  if (!from) return Fail(err, "unknown unit " + Quoted(positional[1]));
  const auto to = FindUnit(*category, positional[2]);
  if (!to) return Fail(err, "unknown unit " + Quoted(positional[2]));

  AppSettings unstored;  // no store: a conversion here changes no saved selection
  const auto unit = CreateUnitCategory(*category, unstored);
  const auto convert = [&](double value) {
    WriteResult(out, unit->Convert(value, *from, *to), style, locale);
  };
  const auto stream = [&] {
    const int error = StreamValues(in, out, convert);
    if (error == 0) return 0;
    err << "velmora-cli: cannot read standard input: " << std::strerror(error) << '\n';
    return kCliIoError;
  };
  const auto values = std::span(positional).subspan(3);
  if (values.empty()) return stream();
  for (const std::string_view value : values) {
    if (value != "-") {
      convert(BoxValue(value));
    } else if (const int status = stream(); status != 0) {
      return status;
    }
  }
  return 0;
}

int RunCommand(std::span<const std::string_view> args, ByteSource& in, std::ostream& out,
               std::ostream& err, const LocaleSource& locale) {
  if (args.empty()) {
    err << kUsage;
    return kCliUsageError;
  }
  const std::string_view command = args[0];
  const auto rest = args.subspan(1);
  if (command == "categories" && rest.empty()) return ListCategories(out);
  if (command == "categories") return Fail(err, "unexpected argument " + Quoted(rest[0]));
  if (command == "units") return ListUnits(rest, out, err);
  if (command == "convert") return Convert(rest, in, out, err, locale);
  err << "velmora-cli: unknown command " << Quoted(command) << '\n' << kUsage;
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
