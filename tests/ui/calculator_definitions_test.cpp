#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLineEdit>
#include <set>
#include <string>
#include <vector>

#include "../cli/cli_run.h"
#include "calculator_dialog_support.h"
#include "calculators/calculator_list.h"
#include "calculators/ui/calculator_page.h"
#include "calculators/ui/days_between_dialog.h"
#include "cli/cli_command.h"
#include "engine/utf8.h"
#include "platform/spin_list_box.h"

namespace velmora {
namespace {

using testing::CalculatorRun;
using testing::TapKey;
using testing::TypeText;

enum class Expect {
  Text,     // both show `expected` (nothing when it is empty)
  Refusal,  // both refuse with `expected`
  NotTaken  // the screen does not take an input (a read-only field, a date beyond the picker's
            // range) and the command line refuses it
};

// What a user enters on the screen, and the command line of the same entry.
struct Case {
  const CalculatorDefinition& definition;
  int kind;
  std::vector<QString> fields;  // what is typed, per field; the command line leaves out ""
  std::vector<int> lists;       // the item chosen, per further list
  std::vector<QString> dates;   // YYYY-MM-DD, per date
  int decimals;
  Expect expect;
  std::string expected;
};

// The command line giving `c`'s entry, read off the definition as its usage shows it.
std::vector<std::string> CommandLine(const Case& c) {
  const CalculatorDefinition& d = c.definition;
  const bool words = d.syntax == CalculatorSyntax::Words;
  std::vector<std::string> args = {std::string(d.command)};
  const auto choice = [](const CalculatorList& list, int item) {
    return list.choices.empty() ? std::to_string(item)
                                : std::string(list.choices[static_cast<std::size_t>(item)]);
  };
  if (!d.kinds.name.empty()) args.push_back(choice(d.kinds, c.kind));
  const auto unitsOf = [&](int field) {
    for (std::size_t l = 0; l < d.lists.size(); ++l) {
      if (d.lists[l].unitOf != field) continue;
      if (words) {
        args.push_back(choice(d.lists[l], c.lists[l]));
      } else if (c.lists[l] == 1) {
        args.emplace_back(d.lists[l].flag);
      }
    }
  };
  for (std::size_t f = 0; f < d.fields.size(); ++f) {
    if (words) {
      args.push_back(c.fields[f].toStdString());
    } else if (!c.fields[f].isEmpty()) {
      args.emplace_back(d.fields[f].option);
      args.push_back(c.fields[f].toStdString());
    }
    unitsOf(static_cast<int>(f));
  }
  unitsOf(-1);
  for (const QString& date : c.dates) args.push_back(date.toStdString());
  if (!words) args.insert(args.end(), {"--decimals", std::to_string(c.decimals)});
  return args;
}

struct OnScreen {
  std::string text;
  bool refused = false;
  bool allTaken = true;
};

// Steps from the first item to `item` with the arrow key; a disabled list does not move.
void Choose(SpinListBox* list, int item) {
  for (int i = 0; i < item; ++i) TapKey(list, Qt::Key_Right);
}

// Enters `c` as a user would: the kind, the lists, then each field typed key by key; OK.
OnScreen Enter(const Case& c) {
  CalculatorRun<FullScreenDialog> run;
  run.settings.DeciSize = static_cast<std::uint16_t>(c.decimals);
  OnScreen screen;
  run.Run(c.definition, [&](FullScreenDialog& dialog) {
    if (auto* days = dynamic_cast<DaysBetweenDialog*>(&dialog)) {
      QDateEdit* pickers[] = {days->fromPicker(), days->toPicker()};
      for (std::size_t i = 0; i < c.dates.size(); ++i) {
        const QDate date = QDate::fromString(c.dates[i], Qt::ISODate);
        pickers[i]->setDate(date);
        screen.allTaken = screen.allTaken && pickers[i]->date() == date;
      }
      screen.text = days->daysField()->text().toStdString();
      return;
    }
    auto& page = dynamic_cast<CalculatorPage&>(dialog);
    if (page.kindList()) Choose(page.kindList(), c.kind);
    for (std::size_t l = 0; l < c.lists.size(); ++l) {
      SpinListBox* list = page.list(static_cast<int>(l));
      Choose(list, c.lists[l]);
      screen.allTaken = screen.allTaken && list->currentIndex() == c.lists[l];
    }
    for (std::size_t f = 0; f < c.fields.size(); ++f) {
      QLineEdit* edit = page.field(static_cast<int>(f));
      if (!edit->isReadOnly()) edit->clear();
      TypeText(edit, c.fields[f]);
      screen.allTaken =
          screen.allTaken && edit->text() == c.fields[f].left(CalculatorPage::kFieldLength);
    }
    page.sendCommand(kIdOk);
  });
  if (!run.shown.empty()) {
    EXPECT_EQ(run.shown.size(), 1u);
    screen.text = ToUtf8(run.shown.front().text);
    screen.refused = run.shown.front().icon == MessageIcon::Warning;
  }
  return screen;
}

TEST(CalculatorDefinitions, TheScreenAndTheCommandShowTheSameText) {
  constexpr Expect Text = Expect::Text, Refusal = Expect::Refusal, NotTaken = Expect::NotTaken;
  const CalculatorDefinition &circle = kCircleCalculator, &area = kAreaVolumeCalculator,
                             &electrical = kElectricalCalculator, &days = kDaysBetweenCalculator,
                             &windchill = kWindchillCalculator, &bmi = kBmiCalculator,
                             &tip = kTipCalculator;
  const Case cases[] = {
      {circle, 0, {"2,5", "", ""}, {0}, {}, 2, Text, "Result: 12.5664"},
      {circle, 2, {"2", "1.5", ""}, {1}, {}, 2, Text, "Result: 3.0000"},
      {circle, 3, {"", "180", ""}, {0}, {}, 0, Text, "Result: 3.14159265358979"},
      // Both keep 31 characters.
      {circle,
       0,
       {"1234567890123456789012345678901234", "", ""},
       {0},
       {},
       2,
       Text,
       "Result: 7757018827939410000000000000000.0000"},
      {circle, 6, {"", "90", ""}, {0}, {}, 2, Refusal, "Invalid value."},
      {circle, 0, {"1", "3", ""}, {0}, {}, 2, NotTaken, ""},
      {circle, 0, {"1", "", ""}, {1}, {}, 2, NotTaken, ""},
      {area, 4, {"5", "", "3"}, {}, {}, 0, Text, "Result: 7.5"},
      {area, 3, {"2", "3", "4"}, {}, {}, 2, Text, "Result: 52.0000"},
      {area, 4, {"5", "2", "3"}, {}, {}, 2, NotTaken, ""},
      {electrical, 0, {"100", "", "4", ""}, {}, {}, 0, Text, "Volt: 20"},
      {electrical, 3, {"", "10", "", "-2"}, {}, {}, 2, Text, "Ohm: -5.0000"},
      {electrical, 11, {"", "10", "zero", ""}, {}, {}, 2, Refusal, "Invalid value."},
      {electrical, 0, {"100", "2", "4", ""}, {}, {}, 2, NotTaken, ""},
      {days, 0, {}, {}, {"2008-01-01", "2008-03-01"}, 2, Text, "60"},
      {days, 0, {}, {}, {"2008-05-10", "2008-05-01"}, 2, Text, "-9"},
      {days, 0, {}, {}, {"1601-01-01", "9999-12-31"}, 2, Text, "3067670"},
      {days, 0, {}, {}, {"1600-12-31", "2008-03-01"}, 2, NotTaken, ""},
      {windchill, 0, {"-10", "20"}, {0, 0}, {}, 2, Text, "Windchill: -18 C"},
      {windchill, 0, {"14", "10"}, {1, 1}, {}, 2, Text, "Windchill: 1 F"},
      {windchill, 0, {"-5.9", "3"}, {0, 2}, {}, 2, Text, "Windchill: -7 C"},
      {windchill, 0, {"-60", "20"}, {1, 0}, {}, 2, Refusal, "Invalid value."},
      {windchill, 0, {"0", "63"}, {0, 1}, {}, 2, Refusal, "Invalid value."},
      {bmi, 0, {"70", "1.75"}, {}, {}, 2, Text, "BMI: 22.9 - Ideal"},
      {bmi, 1, {"150", "65"}, {}, {}, 2, Text, "BMI: 25.0 - Ideal"},
      {bmi, 0, {"70", "0"}, {}, {}, 2, Text, ""},
      {tip,
       0,
       {"100", "18", "4"},
       {},
       {},
       2,
       Text,
       "Total to pay: 118.00\nTip amount: 18.00\nTotal per person: 29.50"},
      {tip,
       0,
       {"80", "12.5", "abc"},
       {},
       {},
       2,
       Text,
       "Total to pay: 89.60\nTip amount: 9.60\nTotal per person: -"},
      // A whole number stops at the "e".
      {tip,
       0,
       {"100", "1e1", "2"},
       {},
       {},
       2,
       Text,
       "Total to pay: 101.00\nTip amount: 1.00\nTotal per person: 50.50"},
  };
  std::set<const CalculatorDefinition*> driven;
  for (const Case& c : cases) {
    driven.insert(&c.definition);
    const std::vector<std::string> words = CommandLine(c);
    std::string trace;
    for (const std::string& word : words) trace += word + ' ';
    SCOPED_TRACE(trace);
    const OnScreen screen = Enter(c);
    const testing_support::CliRun cli =
        testing_support::Cli(std::vector<std::string_view>(words.begin(), words.end()));
    switch (c.expect) {
      case Expect::Text:
        EXPECT_EQ(screen.text, c.expected);
        EXPECT_FALSE(screen.refused);
        EXPECT_THAT(cli, testing_support::Ran(0, c.expected.empty() ? "" : c.expected + "\n", ""));
        break;
      case Expect::Refusal:
        EXPECT_EQ(screen.text, c.expected);
        EXPECT_TRUE(screen.refused);
        EXPECT_THAT(cli, testing_support::Ran(kCliRefused, "", c.expected + "\n"));
        break;
      case Expect::NotTaken:
        EXPECT_FALSE(screen.allTaken);
        EXPECT_THAT(cli, testing_support::Ran(kCliUsageError, ""));
        break;
    }
  }
  for (const CalculatorDefinition* calculator : kCalculators) {
    EXPECT_TRUE(driven.contains(calculator)) << calculator->command << " has no case";
  }
}

}  // namespace
}  // namespace velmora
