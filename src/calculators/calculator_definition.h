#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string_view>

#include "calculators/calculator_outcome.h"

namespace velmora {

// A one-line list of a calculator, made a spinner: its kinds, or a further list such as a unit.
// Its items are `items`, or when there are none, strings firstString .. firstString + count - 1.
// The first is selected at opening.
struct CalculatorList {
  int id = 0;  // its control; 0 for the kinds of a calculator with a single kind
  int firstString = 0;
  int count = 0;
  std::span<const std::u16string_view> items = {};
  // On the command line: the word a "missing" message names ("KIND", "UNIT") and what a refusal
  // calls it ("kind", "unit"). A list without a name takes no word (a single kind).
  std::string_view name = {};
  std::string_view noun = {};
  // The words that choose its items, in item order; without them the word is the position.
  std::span<const std::string_view> choices = {};
  // In the options syntax: the flag that chooses the second item instead of the first, and what
  // velmora-cli's --help says it means.
  std::string_view flag = {};
  std::string_view flagHelp = {};
  // The field whose unit it is: the command line names it right after that field; -1 after the
  // fields.
  int unitOf = -1;

  int itemCount() const { return items.empty() ? count : static_cast<int>(items.size()); }
};

// Kinds that the command line names by their position in the list, as the word KIND.
constexpr CalculatorList PositionKinds(int id, int firstString, int count) {
  return {.id = id, .firstString = firstString, .count = count, .name = "KIND", .noun = "kind"};
}

// An edit box of a calculator. It keeps at most kCalculatorFieldLength characters and is read as
// ParseNumberText, or for a whole number as ParseIntegerText, reads them.
struct CalculatorField {
  int id;
  // On the command line: the option that gives it in the options syntax ("--radius"), and the
  // name of its value ("R"), which in the words syntax is the name of its word ("WEIGHT").
  std::string_view option = {};
  std::string_view name = {};
  std::string_view help = {};  // what velmora-cli's --help says it is ("the radius")
  bool wholeNumber = false;
  std::u16string_view startText = {};  // its text at opening
};

// A date picker of a calculator, holding dates from `first` to `last`. Its value is the day
// number DateValue gives. On the command line it is a word YYYY-MM-DD named `name`.
struct CalculatorDate {
  int id;
  std::string_view name;
  std::chrono::year_month_day first;
  std::chrono::year_month_day last;
};

// A field and the control that stands beside it.
struct CalculatorPair {
  int field;
  int companion;
};

// A label that names the kind's units: text k for kind k.
struct CalculatorKindLabel {
  int id;
  std::span<const std::u16string_view> texts;
};

// How velmora-cli takes a calculator's inputs. Either way the kind comes first, each field is
// followed by the lists that are its unit, then come the other lists and the dates.
enum class CalculatorSyntax {
  // The kind and the dates as words; each field as its option and value, each list as its flag;
  // and the result options --decimals D and --group.
  Options,
  // One word for each, in that order, and no options.
  Words,
};

// A calculator declared as data, read by its screen and by velmora-cli: its kinds, its number
// fields, which fields each kind reads, its further lists and dates, and the pure function that
// turns the kind and the values into what OK shows.
struct CalculatorDefinition {
  // `values`: the fields' values in field order, then the selected index of each further list,
  // then the value of each date.
  using Calculate = CalculatorOutcome (*)(int kind, std::span<const double> values,
                                          const ResultStyle& style);

  std::string_view command;  // velmora-cli's word for it
  CalculatorSyntax syntax;
  int dialogId;
  // Its item in the converter's "Calculations" pop-up, in kCalculators order: the command that
  // opens its screen and the item's text.
  int menuCommand = 0;
  std::u16string_view menuText = {};
  CalculatorList kinds = {};                     // none for a single kind
  std::span<const CalculatorField> fields = {};  // in the order their values reach `calculate`
  // One entry per kind: bit f set when field f is an input of that kind.
  std::span<const std::uint32_t> inputs = {};
  Calculate calculate;
  std::span<const CalculatorList> lists = {};
  // One entry per kind: bit l set when further list l is enabled; empty when all always are.
  std::span<const std::uint32_t> listInputs = {};
  // One entry per kind: inputs that are emptied all the same; empty for none.
  std::span<const std::uint32_t> emptiedInputs = {};
  std::span<const CalculatorDate> dates = {};

  // The screen's layout. Controls other than the fields and lists that also take the width of
  // the first list:
  std::span<const int> alsoWidened = {};
  // Fields with a control beside them (a unit list or a unit name): the pair takes the width,
  // the companion keeping its own width and its distance from the field.
  std::span<const CalculatorPair> pairs = {};
  std::span<const CalculatorKindLabel> kindLabels = {};
  // The field that has the focus at opening; -1 for the list of kinds.
  int initialFocus = -1;

  // The entries of `kind` in the per-kind tables.
  std::uint32_t inputsOf(int kind) const;
  std::uint32_t listsOf(int kind) const;
  std::uint32_t emptiedOf(int kind) const;
};

inline bool HasBit(std::uint32_t mask, std::size_t bit) {
  return (mask >> bit) & 1u;
}

// The value of a field holding `text`: its first kCalculatorFieldLength characters, read by the
// field's rule (a decimal comma where `locale` writes one).
double FieldValue(const CalculatorField& field, std::u16string_view text,
                  const LocaleSource& locale);

// The value of a date: its days from 1970-01-01.
double DateValue(std::chrono::year_month_day date);
std::chrono::year_month_day ValueDate(double value);

}  // namespace velmora
