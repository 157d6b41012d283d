#pragma once

#include <string>
#include <vector>

#include "query/plain_query.h"

namespace velmora {

class LocaleSource;
struct Folders;

// The converter's two display options, or every digit of the double ("%.17g", `raw`).
struct ResultOptions {
  int deciSize = 2;
  bool groupDigits = false;
  bool raw = false;
};

// One result of a query: the value as the "To:" box shows it (a currency amount as the currency
// rows show it) and the target's list name (or code).
struct AnswerRow {
  std::u16string value;
  std::u16string target;

  // "62.1371 mph"
  std::u16string Text() const { return value + u' ' + target; }
};

struct QueryAnswer {
  std::vector<AnswerRow> rows;
  // When there is no answer: the message of the string table the currency screen shows (21 or 26)
  // for a missing or unreadable rate file, else 0 and `noRate` names a code without a rate, or
  // `tooLarge` says the number or a result is beyond a number's range.
  int message = 0;
  std::u16string noRate;
  bool tooLarge = false;

  bool Answered() const { return message == 0 && noRate.empty() && !tooLarge; }
};

// The value of a unit query is read as the "From:" box reads it; a currency amount as the amount
// box does. Results are written in ResultForm::kAnswer, amounts as the currency rows show them. A
// query without a target answers with every unit of its category in list order, or every currency
// of the rate file in code order. Currency queries read the rate file the currency screen would
// read now, through `folders`. A number or result beyond a number's range has no answer (the
// quotient of a zero, "0 mpg to l/100km", is "∞" as on the screen).
QueryAnswer AnswerQuery(const PlainQuery& query, const ResultOptions& options,
                        const LocaleSource& locale, const Folders& folders);

}  // namespace velmora
