#include "query/compound_answer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/number_text.h"
#include "engine/unit_tables.h"

namespace velmora {

namespace {

// What the "From:" box keeps of a typed text.
constexpr std::size_t kFromBoxLength = 32;

// A whole count that lies a rounding error below the next whole number counts as that one.
constexpr double kWholeTolerance = 1e-9;

// A decimals option above this counts as this, as for every result.
constexpr int kMostDeciSize = 8;

}  // namespace

QueryAnswer CompoundAnswer(const PlainQuery& query, const ResultOptions& options,
                           const LocaleSource& locale) {
  QueryAnswer answer;
  const auto units = CategoryTableOf(query.category).units;
  const double value =
      ParseNumberText(std::u16string_view(query.valueText).substr(0, kFromBoxLength));
  const double size = std::abs(value * units[query.from].factor);
  if (!std::isfinite(size)) {
    answer.tooLarge = true;
    return answer;
  }
  // The parts of `total` (in the base unit); the last as it shows, in `decimals` places.
  const auto parts = [&](double total, std::vector<double>& wholes) {
    wholes.clear();
    for (std::size_t i = 0; i + 1 < query.toParts.size(); ++i) {
      const double unit = units[query.toParts[i]].factor;
      const double whole = std::floor(total / unit + kWholeTolerance);
      total = std::max(0.0, total - whole * unit);
      wholes.push_back(whole);
    }
    return total / units[query.toParts.back()].factor;
  };
  std::vector<double> wholes;
  double rest = parts(size, wholes);
  // A last part that would show as a whole one of the unit before it ("5 ft 12.0000 in") is
  // carried: the whole is divided as it shows.
  if (options.deciSize > 0 && query.toParts.size() > 1) {
    const double scale = std::pow(10.0, 2 * std::min(options.deciSize, kMostDeciSize));
    const double before =
        units[query.toParts[query.toParts.size() - 2]].factor / units[query.toParts.back()].factor;
    if (std::round(rest * scale) / scale >= before * (1 - kWholeTolerance)) {
      const double last = units[query.toParts.back()].factor;
      rest = parts(std::round(size / last * scale) / scale * last, wholes);
    }
  }
  std::u16string text = value < 0 && size != 0 ? u"-" : u"";
  for (std::size_t i = 0; i < wholes.size(); ++i) {
    text += FixedText(wholes[i], 0) + u' ' + std::u16string(units[query.toParts[i]].name) + u' ';
  }
  text += FormatResultText(rest, options.deciSize, options.groupDigits, locale);
  answer.rows.push_back({std::move(text), std::u16string(units[query.toParts.back()].name)});
  return answer;
}

}  // namespace velmora
