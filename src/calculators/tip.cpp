#include "calculators/tip.h"

#include "calculators/calculator_text.h"
#include "engine/number_text.h"
#include "resources/calculators_resources.h"
#include "resources/string_table.h"

namespace velmora {

TipResult ComputeTip(double amount, int percentage, int people) {
  const double rate = percentage * 0.01;
  const double total = (rate + 1) * amount;
  const double tip = rate * amount;
  return {total, tip, total / people};
}

std::u16string TipText(double amount, int percentage, int people) {
  const TipResult result = ComputeTip(amount, percentage, people);
  const auto line = [](int format, std::u16string_view text) {
    return FillDirective(LoadResourceString(format), text);
  };
  return line(kStrTipTotal, FixedText(result.total, 2)) +
         line(kStrTipAmount, FixedText(result.tip, 2)) +
         line(kStrTipPerPerson, people == 0 ? u"-" : FixedText(result.perPerson, 2));
}

}  // namespace velmora
