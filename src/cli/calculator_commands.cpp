#include "cli/calculator_commands.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calculators/calculator_list.h"
#include "engine/utf8.h"

namespace velmora {

namespace {

// What a place of the command line gives.
enum class Input { Kind, Field, List, Date };

constexpr std::string_view kDateForm = "YYYY-MM-DD";

struct Place {
  Input input;
  std::size_t index;  // of the field, list or date
};

// The places in the command line's order: the kind, each field followed by the lists that are
// its unit, the other lists, the dates.
std::vector<Place> Places(const CalculatorDefinition& d) {
  std::vector<Place> places;
  if (!d.kinds.name.empty()) places.push_back({Input::Kind, 0});
  const auto unitsOf = [&](int field) {
    for (std::size_t l = 0; l < d.lists.size(); ++l) {
      if (d.lists[l].unitOf == field) places.push_back({Input::List, l});
    }
  };
  for (std::size_t f = 0; f < d.fields.size(); ++f) {
    places.push_back({Input::Field, f});
    unitsOf(static_cast<int>(f));
  }
  unitsOf(-1);
  for (std::size_t i = 0; i < d.dates.size(); ++i) places.push_back({Input::Date, i});
  return places;
}

// Every place is a word in the words syntax; in the options syntax the kind and the dates are.
bool IsWord(const CalculatorDefinition& d, Place place) {
  return d.syntax == CalculatorSyntax::Words || place.input == Input::Kind ||
         place.input == Input::Date;
}

// The name a "missing" message gives the word of `place`.
std::string_view NameOf(const CalculatorDefinition& d, Place place) {
  switch (place.input) {
    case Input::Kind:
      return d.kinds.name;
    case Input::Field:
      return d.fields[place.index].name;
    case Input::List:
      return d.lists[place.index].name;
    case Input::Date:
      return d.dates[place.index].name;
  }
  return {};
}

std::string Alternatives(std::span<const std::string_view> choices) {
  std::string text;
  for (const std::string_view choice : choices) {
    if (!text.empty()) text += '|';
    text += choice;
  }
  return text;
}

// What the usage shows for a list given as a word: its choices, or its name for a position.
std::string ShownWord(const CalculatorList& list) {
  return list.choices.empty() ? std::string(list.name) : Alternatives(list.choices);
}

std::string UsageOf(const CalculatorDefinition& d, Place place) {
  const bool word = IsWord(d, place);
  switch (place.input) {
    case Input::Kind:
      return ShownWord(d.kinds);
    case Input::Field: {
      const CalculatorField& field = d.fields[place.index];
      return word ? std::string(field.name)
                  : "[" + std::string(field.option) + " " + std::string(field.name) + "]";
    }
    case Input::List: {
      const CalculatorList& list = d.lists[place.index];
      return word ? ShownWord(list) : "[" + std::string(list.flag) + "]";
    }
    case Input::Date:
      return std::string(kDateForm);
  }
  return {};
}

// The item that `word` chooses: one of the list's choices, or its position.
std::optional<int> Chosen(const CalculatorList& list, std::string_view word) {
  if (list.choices.empty()) {
    const std::optional<int> position = CliWholeNumber(word);
    if (!position || *position < 0 || *position >= list.itemCount()) return std::nullopt;
    return position;
  }
  for (std::size_t i = 0; i < list.choices.size(); ++i) {
    if (list.choices[i] == word) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::string NotChosen(const CalculatorList& list, std::string_view word) {
  const std::string expected = list.choices.empty() ? "0 to " + std::to_string(list.itemCount() - 1)
                                                    : Alternatives(list.choices);
  return std::string(list.noun) + " " + CliQuoted(word) + " is not " + expected;
}

std::string IsoDate(std::chrono::year_month_day date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

// A date YYYY-MM-DD that the picker of `date` accepts.
std::optional<std::chrono::year_month_day> ReadDate(const CalculatorDate& date,
                                                    std::string_view word) {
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
  const std::chrono::year_month_day read{std::chrono::year(*y),
                                         std::chrono::month(static_cast<unsigned>(*m)),
                                         std::chrono::day(static_cast<unsigned>(*d))};
  const auto days = std::chrono::sys_days(read);
  if (!read.ok() || days < std::chrono::sys_days(date.first) ||
      days > std::chrono::sys_days(date.last)) {
    return std::nullopt;
  }
  return read;
}

// The text the command line gives each input: none for an input it leaves out; a list's flag
// gives the flag.
struct GivenTexts {
  std::optional<std::string_view> kind;
  std::vector<std::optional<std::string_view>> fields;
  std::vector<std::optional<std::string_view>> lists;
  std::vector<std::optional<std::string_view>> dates;
  CliResultOptions options;

  std::optional<std::string_view>& at(Place place) {
    switch (place.input) {
      case Input::Kind:
        return kind;
      case Input::Field:
        return fields[place.index];
      case Input::List:
        return lists[place.index];
      case Input::Date:
        return dates[place.index];
    }
    return kind;
  }
};

// The options, then exactly one word per word place. A bad word is reported: none, with `status`
// set to kCliUsageError.
std::optional<GivenTexts> ReadCommandLine(const CalculatorDefinition& d,
                                          std::span<const std::string_view> args, std::ostream& err,
                                          int& status) {
  GivenTexts given;
  given.fields.resize(d.fields.size());
  given.lists.resize(d.lists.size());
  given.dates.resize(d.dates.size());
  std::vector<std::string_view> words;
  if (d.syntax == CalculatorSyntax::Options) {
    std::vector<std::string_view> options, flags;
    for (const CalculatorField& field : d.fields) {
      if (!field.option.empty()) options.push_back(field.option);
    }
    for (const CalculatorList& list : d.lists) {
      if (!list.flag.empty()) flags.push_back(list.flag);
    }
    const auto parsed =
        ParseCliArguments(args, err, status, CliOptionNames{.withValue = options, .flags = flags});
    if (!parsed) return std::nullopt;
    for (std::size_t f = 0; f < d.fields.size(); ++f) {
      given.fields[f] = parsed->Value(d.fields[f].option);
    }
    for (std::size_t l = 0; l < d.lists.size(); ++l) {
      if (parsed->Flag(d.lists[l].flag)) given.lists[l] = d.lists[l].flag;
    }
    given.options = parsed->options;
    words = parsed->words;
  } else {
    bool optionsEnded = false;
    for (const std::string_view word : args) {
      if (!optionsEnded && word == "--") {
        optionsEnded = true;
      } else if (!optionsEnded && word.starts_with("--")) {
        status = CliFail(err, "unknown option " + CliQuoted(word));
        return std::nullopt;
      } else {
        words.push_back(word);
      }
    }
  }
  std::vector<Place> wordPlaces;
  for (const Place place : Places(d)) {
    if (IsWord(d, place)) wordPlaces.push_back(place);
  }
  if (words.size() < wordPlaces.size()) {
    status = CliFail(err, "missing " + std::string(NameOf(d, wordPlaces[words.size()])));
    return std::nullopt;
  }
  if (words.size() > wordPlaces.size()) {
    status = CliFail(err, "unexpected argument " + CliQuoted(words[wordPlaces.size()]));
    return std::nullopt;
  }
  for (std::size_t i = 0; i < words.size(); ++i) given.at(wordPlaces[i]) = words[i];
  return given;
}

template <std::size_t I>
int RunListed(CliCall& call) {
  return RunCalculator(*kCalculators[I], call);
}

template <std::size_t... I>
std::array<CliCommand, sizeof...(I)> ListedCommands(std::span<const std::string> usages,
                                                    std::index_sequence<I...>) {
  return {{{kCalculators[I]->command, usages[I], &RunListed<I>}...}};
}

}  // namespace

std::span<const CliCommand> CalculatorCommands() {
  static const auto usages = [] {
    std::array<std::string, kCalculators.size()> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = CalculatorUsage(*kCalculators[i]);
    return texts;
  }();
  static const auto commands =
      ListedCommands(usages, std::make_index_sequence<kCalculators.size()>());
  return commands;
}

std::string CalculatorUsage(const CalculatorDefinition& d) {
  std::string usage;
  for (const Place place : Places(d)) {
    if (!usage.empty()) usage += ' ';
    usage += UsageOf(d, place);
  }
  if (d.syntax == CalculatorSyntax::Options) usage += " [--decimals D] [--group]";
  return usage;
}

// The kind first, then the fields in field order, the lists, the dates: the first bad one is
// reported.
int RunCalculator(const CalculatorDefinition& d, CliCall& call) {
  int status = 0;
  const std::optional<GivenTexts> given = ReadCommandLine(d, call.args, call.err, status);
  if (!given) return status;
  int kind = 0;
  if (given->kind) {
    const std::optional<int> chosen = Chosen(d.kinds, *given->kind);
    if (!chosen) return CliFail(call.err, NotChosen(d.kinds, *given->kind));
    kind = *chosen;
  }
  const auto notRead = [&](std::string_view word) {
    return CliFail(call.err, "kind " + std::to_string(kind) + " does not read " + CliQuoted(word));
  };
  std::vector<double> values;
  const std::uint32_t inputs = d.inputsOf(kind);
  for (std::size_t f = 0; f < d.fields.size(); ++f) {
    const std::optional<std::string_view>& text = given->fields[f];
    if (text && !HasBit(inputs, f)) {
      return notRead(IsWord(d, {Input::Field, f}) ? *text : d.fields[f].option);
    }
    values.push_back(FieldValue(d.fields[f], FromUtf8(text.value_or("")), call.locale));
  }
  const std::uint32_t enabled = d.listsOf(kind);
  for (std::size_t l = 0; l < d.lists.size(); ++l) {
    const std::optional<std::string_view>& text = given->lists[l];
    if (text && !HasBit(enabled, l)) return notRead(*text);
    int item = 0;
    if (text && IsWord(d, {Input::List, l})) {
      const std::optional<int> chosen = Chosen(d.lists[l], *text);
      if (!chosen) return CliFail(call.err, NotChosen(d.lists[l], *text));
      item = *chosen;
    } else if (text) {
      item = 1;  // the flag chooses the second item
    }
    values.push_back(item);
  }
  for (std::size_t i = 0; i < d.dates.size(); ++i) {
    const CalculatorDate& date = d.dates[i];
    const std::string_view word = given->dates[i].value_or("");
    const auto read = ReadDate(date, word);
    if (!read) {
      return CliFail(call.err, "date " + CliQuoted(word) + " is not a " + std::string(kDateForm) +
                                   " date from " + IsoDate(date.first) + " to " +
                                   IsoDate(date.last));
    }
    values.push_back(DateValue(*read));
  }
  const ResultStyle style{given->options.decimals, given->options.group, call.locale};
  const CalculatorOutcome outcome = d.calculate(kind, values, style);
  if (outcome.refused) return CliRefuse(call.err, outcome.text);
  if (!outcome.text.empty()) call.out << ToUtf8(outcome.text) << '\n';
  return 0;
}

}  // namespace velmora
