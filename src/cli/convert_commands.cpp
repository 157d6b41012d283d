#include "cli/convert_commands.h"

#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/value_input.h"
#include "engine/number_text.h"
#include "engine/unit_category.h"
#include "engine/unit_tables.h"
#include "engine/utf8.h"
#include "settings/app_settings.h"
#include "settings/settings_selection.h"

namespace velmora {

namespace {

// A category by number or by name; names match exactly first, then ignoring ASCII case.
std::optional<int> FindCategory(std::string_view word) {
  if (auto n = CliWholeNumber(word)) {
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
  if (auto n = CliWholeNumber(word)) {
    if (*n >= 0 && *n < static_cast<int>(units.size())) return n;
    return std::nullopt;
  }
  const std::u16string wanted = FromUtf8(word);
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (units[i].name == wanted) return static_cast<int>(i);
  }
  return std::nullopt;
}

int ListCategories(std::ostream& out) {
  for (int c = 0; c < kCategoryCount; ++c) {
    out << c << '\t' << ToUtf8(CategoryName(c)) << '\n';
  }
  return 0;
}

int ListUnits(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return CliFail(err, "missing CATEGORY");
  if (args.size() > 1) return CliFail(err, "unexpected argument " + CliQuoted(args[1]));
  const auto category = FindCategory(args[0]);
  if (!category) return CliFail(err, "unknown category " + CliQuoted(args[0]));
  const auto units = CategoryTableOf(*category).units;
  for (std::size_t i = 0; i < units.size(); ++i) {
    out << i << '\t' << ToUtf8(units[i].name) << '\n';
  }
  return 0;
}

void WriteResult(std::ostream& out, double result, const CliResultOptions& style,
                 const LocaleSource& locale) {
  out << ToUtf8(style.raw ? RoundTripText(result)
                          : FormatResultText(result, style.decimals, style.group, locale))
      << '\n';
}

}  // namespace

int RunCategories(CliCall& call) {
  if (!call.args.empty())
    return CliFail(call.err, "unexpected argument " + CliQuoted(call.args[0]));
  return ListCategories(call.out);
}

int RunUnits(CliCall& call) {
  return ListUnits(call.args, call.out, call.err);
}

int RunConvert(CliCall& call) {
  static constexpr const char* kNames[] = {"CATEGORY", "FROM", "TO"};
  std::ostream& out = call.out;
  std::ostream& err = call.err;
  const LocaleSource& locale = call.locale;
  int status = 0;
  const std::optional<CliArguments> parsed =
      ParseCliArguments(call.args, err, status, CliOptionNames{.allowRaw = true});
  if (!parsed) return status;
  const std::vector<std::string_view>& positional = parsed->words;
  const CliResultOptions& style = parsed->options;
  if (positional.size() < 3)
    return CliFail(err, std::string("missing ") + kNames[positional.size()]);

  const auto category = FindCategory(positional[0]);
  if (!category) return CliFail(err, "unknown category " + CliQuoted(positional[0]));
  const auto from = FindUnit(*category, positional[1]);
  if (!from) return CliFail(err, "unknown unit " + CliQuoted(positional[1]));
  const auto to = FindUnit(*category, positional[2]);
  if (!to) return CliFail(err, "unknown unit " + CliQuoted(positional[2]));

  AppSettings unstored;  // no store: a conversion here changes no saved selection
  SettingsSelection selection(unstored);
  const auto unit = CreateUnitCategory(*category, selection);
  const auto convert = [&](double value) {
    WriteResult(out, unit->Convert(value, *from, *to), style, locale);
  };
  // A line that holds no number is named and left empty, so the results stay beside their lines.
  bool badLine = false;
  const auto stream = [&] {
    std::size_t line = 0;
    const int error = StreamValues(call.in, out, [&](std::optional<double> value) {
      ++line;
      if (value) return convert(*value);
      out << '\n';
      err << "velmora-cli: standard input line " << line << " is not a number\n";
      badLine = true;
    });
    if (error == 0) return 0;
    err << "velmora-cli: cannot read standard input: " << std::strerror(error) << '\n';
    return kCliIoError;
  };
  const auto finished = [&] { return badLine ? kCliBadLine : 0; };
  const auto values = std::span(positional).subspan(3);
  if (values.empty()) {
    const int status = stream();
    return status != 0 ? status : finished();
  }
  for (const std::string_view value : values) {
    if (value != "-") {
      convert(BoxValue(value));
    } else if (const int status = stream(); status != 0) {
      return status;
    }
  }
  return finished();
}

}  // namespace velmora
