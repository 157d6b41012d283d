#include "query/compound_answer.h"

#include <cmath>

#include "engine/number_text.h"
#include "engine/unit_tables.h"

namespace velmora {

namespace {

// What the "From:" box keeps of a typed text.
constexpr std::size_t kFromBoxLength = 32;

// A whole count that lies a rounding error below the next whole number counts as that one.
constexpr double kWholeTolerance = 1e-9;

}  // namespace

QueryAnswer CompoundAnswer(const PlainQuery& query, const ResultOptions& options,
                           const LocaleSource& locale) {
  QueryAnswer answer;
  const auto units = CategoryTableOf(query.category).units;
  const double value =
      ParseNumberText(std::u16string_view(query.valueText).substr(0, kFromBoxLength));
  double rest = std::abs(value * units[query.from].factor);
  if (!std::isfinite(rest)) {
    answer.tooLarge = true;
    return answer;
  }
  std::u16string text = value < 0 && rest != 0 ? u"-" : u"";
  for (std::size_t i = 0; i + 1 < query.toParts.size(); ++i) {
    const UnitRow& unit = units[query.toParts[i]];
    const double whole = std::floor(rest / unit.factor + kWholeTolerance);
    rest = std::max(0.0, rest - whole * unit.factor);
    text += FixedText(whole, 0) + u' ' + std::u16string(unit.name) + u' ';
  }
  const UnitRow& last = units[query.toParts.back()];
  text += FormatResultText(rest / last.factor, options.deciSize, options.groupDigits, locale);
  answer.rows.push_back({std::move(text), std::u16string(last.name)});
  return answer;
}

}  // namespace velmora
