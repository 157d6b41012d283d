#pragma once

#include <string>

#include "calculators/calculator_definition.h"

namespace velmora {

struct TipResult {
  double total;
  double tip;
  double perPerson;
};

// A tip of `percentage` percent on `amount`, the total split among `people`, by the formulas in
// the order written: rate, total, tip, per person.
TipResult ComputeTip(double amount, int percentage, int people);

// The three lines of the tip message, two decimals each; with no people to split among, the
// last line reads "Total per person: -". The point is "," where `locale` writes a decimal comma.
std::u16string TipText(double amount, int percentage, int people, const LocaleSource& locale);

// Dialog 124 and the command "tip": an amount, a tip percentage and the number of people.
extern const CalculatorDefinition kTipCalculator;

}  // namespace velmora
