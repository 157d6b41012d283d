#include "cli/calculator_commands.h"

#include <array>
#include <charconv>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calculators/area_volume.h"
#include "calculators/body_mass_index.h"
#include "calculators/circle.h"
#include "calculators/days_between.h"
#include "calculators/electrical.h"
#include "calculators/tip.h"
#include "calculators/windchill.h"
#include "engine/number_text.h"
#include "engine/utf8.h"

namespace velmora {

namespace {

// A field's text as the screen keeps it: its first 31 characters.
std::u16string FieldText(std::string_view utf8) {
  std::u16string text = FromUtf8(utf8);
  if (text.size() > static_cast<std::size_t>(kCalculatorFieldLength)) {
    text.resize(kCalculatorFieldLength);
  }
  return text;
}
double NumberField(std::string_view utf8) {
  return ParseNumberText(FieldText(utf8));
}
int WholeNumberField(std::string_view utf8) {
  return ParseIntegerText(FieldText(utf8));
}

int Print(CliCall& call, const CalculatorOutcome& outcome) {
  if (outcome.refused) return CliRefuse(call.err, outcome.text);
  if (!outcome.text.empty()) call.out << ToUtf8(outcome.text) << '\n';
  return 0;
}

// The one word of a kind calculator: its kind, a list position.
std::optional<int> ReadKind(const std::vector<std::string_view>& words, int count,
                            std::ostream& err, int& status) {
  if (words.empty()) {
    status = CliFail(err, "missing KIND");
    return std::nullopt;
  }
  if (words.size() > 1) {
    status = CliFail(err, "unexpected argument " + CliQuoted(words[1]));
    return std::nullopt;
  }
  const std::optional<int> kind = CliWholeNumber(words[0]);
  if (!kind || *kind < 0 || *kind >= count) {
    status =
        CliFail(err, "kind " + CliQuoted(words[0]) + " is not 0 to " + std::to_string(count - 1));
    return std::nullopt;
  }
  return kind;
}

// The fields given as options `names` (in the order of the inputs' bits); a field the kind does
// not read is refused as its screen keeps it empty and read-only.
template <std::size_t N>
std::optional<std::array<double, N>> ReadFields(const CliArguments& args,
                                                const std::array<std::string_view, N>& names,
                                                int kind, std::uint32_t inputs, std::ostream& err,
                                                int& status) {
  std::array<double, N> values{};
  for (std::size_t f = 0; f < N; ++f) {
    const std::optional<std::string_view> text = args.Value(names[f]);
    if (!text) continue;
    if (!((inputs >> f) & 1u)) {
      status =
          CliFail(err, "kind " + std::to_string(kind) + " does not read " + CliQuoted(names[f]));
      return std::nullopt;
    }
    values[f] = NumberField(*text);
  }
  return values;
}

// Exactly the words `names` of a command without options.
std::optional<std::vector<std::string_view>> ReadWords(std::span<const std::string_view> args,
                                                       std::span<const std::string_view> names,
                                                       std::ostream& err, int& status) {
  for (const std::string_view word : args) {
    if (word.starts_with("--")) {
      status = CliFail(err, "unknown option " + CliQuoted(word));
      return std::nullopt;
    }
  }
  if (args.size() < names.size()) {
    status = CliFail(err, "missing " + std::string(names[args.size()]));
    return std::nullopt;
  }
  if (args.size() > names.size()) {
    status = CliFail(err, "unexpected argument " + CliQuoted(args[names.size()]));
    return std::nullopt;
  }
  return std::vector<std::string_view>(args.begin(), args.end());
}

// Position of `word` in `choices`.
std::optional<int> Choice(std::string_view word, std::span<const std::string_view> choices) {
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (choices[i] == word) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::string Alternatives(std::span<const std::string_view> choices) {
  std::string text;
  for (const std::string_view choice : choices) {
    if (!text.empty()) text += '|';
    text += choice;
  }
  return text;
}

// A date YYYY-MM-DD that the pickers accept.
std::optional<std::chrono::year_month_day> ReadDate(std::string_view word) {
  if (word.size() != 10 || word[4] != '-' || word[7] != '-') return std::nullopt;
  const auto number = [&](std::size_t at, std::size_t length) -> std::optional<int> {
    int n = 0;
    const char* first = word.data() + at;
    const auto [end, ec] = std::from_chars(first, first + length, n);
    if (ec != std::errc() || end != first + length || *first == '-' || *first == '+') {
      return std::nullopt;
    }
    return n;
  };
  const auto y = number(0, 4), m = number(5, 2), d = number(8, 2);
  if (!y || !m || !d) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(*y),
                                         std::chrono::month(static_cast<unsigned>(*m)),
                                         std::chrono::day(static_cast<unsigned>(*d))};
  const auto days = std::chrono::sys_days(date);
  if (!date.ok() || days < std::chrono::sys_days(kFirstPickerDate) ||
      days > std::chrono::sys_days(kLastPickerDate)) {
    return std::nullopt;
  }
  return date;
}

ResultStyle StyleOf(const CliArguments& args, const LocaleSource& locale) {
  return {args.options.decimals, args.options.group, locale};
}

}  // namespace

int RunCircle(CliCall& call) {
  static constexpr std::array<std::string_view, 3> kFields = {"--radius", "--angle", "--height"};
  static constexpr std::array<std::string_view, 1> kFlags = {"--radians"};
  int status = 0;
  const auto args = ParseCliArguments(call.args, call.err, status,
                                      CliOptionNames{.withValue = kFields, .flags = kFlags});
  if (!args) return status;
  const auto kind = ReadKind(args->words, kCircleKindCount, call.err, status);
  if (!kind) return status;
  const std::uint32_t inputs = kCircleInputs[static_cast<std::size_t>(*kind)];
  const auto v = ReadFields(*args, kFields, *kind, inputs, call.err, status);
  if (!v) return status;
  const bool radians = args->Flag("--radians");
  if (radians && !(inputs & kCircleAngle)) {
    return CliFail(call.err, "kind " + std::to_string(*kind) + " does not read '--radians'");
  }
  const AngleUnit unit = radians ? AngleUnit::Radian : AngleUnit::Degree;
  return Print(call,
               CircleOutcome(*kind, (*v)[0], (*v)[1], unit, (*v)[2], StyleOf(*args, call.locale)));
}

int RunAreaVolume(CliCall& call) {
  static constexpr std::array<std::string_view, 3> kFields = {"--base", "--width", "--height"};
  int status = 0;
  const auto args =
      ParseCliArguments(call.args, call.err, status, CliOptionNames{.withValue = kFields});
  if (!args) return status;
  const auto kind = ReadKind(args->words, kAreaVolumeKindCount, call.err, status);
  if (!kind) return status;
  const auto v = ReadFields(*args, kFields, *kind,
                            kAreaVolumeInputs[static_cast<std::size_t>(*kind)], call.err, status);
  if (!v) return status;
  return Print(call,
               AreaVolumeOutcome(*kind, (*v)[0], (*v)[1], (*v)[2], StyleOf(*args, call.locale)));
}

int RunElectrical(CliCall& call) {
  static constexpr std::array<std::string_view, 4> kFields = {"--watts", "--volts", "--ohms",
                                                              "--amperes"};
  int status = 0;
  const auto args =
      ParseCliArguments(call.args, call.err, status, CliOptionNames{.withValue = kFields});
  if (!args) return status;
  const auto kind = ReadKind(args->words, kElectricalKindCount, call.err, status);
  if (!kind) return status;
  const auto v = ReadFields(*args, kFields, *kind,
                            kElectricalInputs[static_cast<std::size_t>(*kind)], call.err, status);
  if (!v) return status;
  return Print(call, ElectricalOutcome(*kind, (*v)[0], (*v)[1], (*v)[2], (*v)[3],
                                       StyleOf(*args, call.locale)));
}

int RunDaysBetween(CliCall& call) {
  static constexpr std::array<std::string_view, 2> kNames = {"FROM", "TO"};
  int status = 0;
  const auto words = ReadWords(call.args, kNames, call.err, status);
  if (!words) return status;
  std::array<std::chrono::year_month_day, 2> dates;
  for (std::size_t i = 0; i < dates.size(); ++i) {
    const auto date = ReadDate((*words)[i]);
    if (!date) {
      return CliFail(call.err, "date " + CliQuoted((*words)[i]) +
                                   " is not a YYYY-MM-DD date from 1601-01-01 to 9999-12-31");
    }
    dates[i] = *date;
  }
  call.out << ToUtf8(DaysText(DaysBetween(dates[0], dates[1]))) << '\n';
  return 0;
}

int RunWindchill(CliCall& call) {
  static constexpr std::array<std::string_view, 4> kNames = {"T", "UNIT", "V", "SPEED_UNIT"};
  static constexpr std::array<std::string_view, 2> kTemperatureUnits = {"c", "f"};
  static constexpr std::array<std::string_view, 3> kSpeedUnits = {"kmh", "mph", "knot"};
  int status = 0;
  const auto words = ReadWords(call.args, kNames, call.err, status);
  if (!words) return status;
  const auto temperatureUnit = Choice((*words)[1], kTemperatureUnits);
  if (!temperatureUnit) {
    return CliFail(call.err,
                   "unit " + CliQuoted((*words)[1]) + " is not " + Alternatives(kTemperatureUnits));
  }
  const auto speedUnit = Choice((*words)[3], kSpeedUnits);
  if (!speedUnit) {
    return CliFail(call.err,
                   "unit " + CliQuoted((*words)[3]) + " is not " + Alternatives(kSpeedUnits));
  }
  return Print(call,
               WindchillOutcome(WholeNumberField((*words)[0]),
                                static_cast<TemperatureUnit>(*temperatureUnit),
                                WholeNumberField((*words)[2]), static_cast<SpeedUnit>(*speedUnit)));
}

int RunBmi(CliCall& call) {
  static constexpr std::array<std::string_view, 3> kNames = {"SYSTEM", "WEIGHT", "HEIGHT"};
  static constexpr std::array<std::string_view, 2> kSystems = {"metric", "imperial"};
  int status = 0;
  const auto words = ReadWords(call.args, kNames, call.err, status);
  if (!words) return status;
  const auto system = Choice((*words)[0], kSystems);
  if (!system) {
    return CliFail(call.err,
                   "system " + CliQuoted((*words)[0]) + " is not " + Alternatives(kSystems));
  }
  return Print(call, {BmiText(static_cast<BmiSystem>(*system), NumberField((*words)[1]),
                              NumberField((*words)[2]))});
}

int RunTip(CliCall& call) {
  static constexpr std::array<std::string_view, 3> kNames = {"AMOUNT", "PERCENT", "PEOPLE"};
  int status = 0;
  const auto words = ReadWords(call.args, kNames, call.err, status);
  if (!words) return status;
  return Print(call, {TipText(NumberField((*words)[0]), WholeNumberField((*words)[1]),
                              WholeNumberField((*words)[2]))});
}

}  // namespace velmora
