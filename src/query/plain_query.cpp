#include "query/plain_query.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/char_class.h"
#include "engine/number_text.h"
#include "engine/word_index.h"
#include "query/currency_words.h"
#include "query/word_suggestion.h"

namespace velmora {

namespace {

// Words that part the unit from the target.
constexpr std::array<std::u16string_view, 4> kSeparators = {u"to", u"in", u"as", u"="};

char16_t FoldedAscii(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// `key` is in small letters: the token is it but for the case of ASCII letters.
bool IsKey(std::u16string_view token, std::u16string_view key) {
  return token.size() == key.size() &&
         std::equal(token.begin(), token.end(), key.begin(),
                    [](char16_t t, char16_t k) { return FoldedAscii(t) == k; });
}

bool IsSeparator(std::u16string_view token) {
  return std::any_of(kSeparators.begin(), kSeparators.end(),
                     [&](std::u16string_view s) { return IsKey(token, s); });
}

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

bool IsLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// White space of the whole character set, not only what the number reader skips.
std::u16string_view WithoutLeadingBlanks(std::u16string_view text) {
  std::size_t start = 0;
  while (start < text.size() && IsWhiteSpace(text[start])) ++start;
  return text.substr(start);
}

// A unit written straight after its number ("100km/h", "-40°C", "100$") starts with a letter or
// a sign; anything else is the rest of the number's word.
bool StartsGluedUnit(char16_t c) {
  return IsLetter(c) || c == u'$' || c >= 0x80;
}

struct VulgarFraction {
  char16_t sign;
  double value;
};

constexpr std::array<VulgarFraction, 9> kVulgarFractions = {{
    {u'\u00BD', 1.0 / 2},
    {u'\u00BC', 1.0 / 4},
    {u'\u00BE', 3.0 / 4},
    {u'\u2153', 1.0 / 3},
    {u'\u2154', 2.0 / 3},
    {u'\u215B', 1.0 / 8},
    {u'\u215C', 3.0 / 8},
    {u'\u215D', 5.0 / 8},
    {u'\u215E', 7.0 / 8},
}};

std::optional<double> VulgarValue(std::u16string_view text, std::size_t at) {
  if (at >= text.size()) return std::nullopt;
  for (const VulgarFraction& f : kVulgarFractions) {
    if (f.sign == text[at]) return f.value;
  }
  return std::nullopt;
}

// The text of a value the reader worked out, as AnswerQuery reads it back exactly.
std::u16string ValueText(double value) {
  if (!std::isfinite(value)) return value < 0 ? u"-1e999" : u"1e999";
  std::array<char, 32> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  return std::u16string(digits.data(), written.ptr);
}

std::size_t DigitsAt(std::u16string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - at;
}

// A number at the start of a text, with its grouping, fraction or decimal comma read.
struct ReadNumber {
  std::size_t length = 0;  // 0: no number
  std::u16string text;     // as AnswerQuery reads it: as typed where that reads right
  bool badComma = false;
};

std::size_t IntegerDigits(std::u16string_view number) {
  return number.size() - (number[0] == u'+' || number[0] == u'-' ? 1 : 0);
}

bool IsPlainInteger(std::u16string_view number) {
  if (!number.empty() && (number[0] == u'+' || number[0] == u'-')) number.remove_prefix(1);
  return !number.empty() && DigitsAt(number, 0) == number.size();
}

// "1/2" at `at`: its value and length.
std::optional<std::pair<double, std::size_t>> FractionAt(std::u16string_view text, std::size_t at) {
  if (const auto vulgar = VulgarValue(text, at)) return std::pair{*vulgar, std::size_t{1}};
  const std::size_t numerator = DigitsAt(text, at);
  if (numerator == 0 || at + numerator >= text.size() || text[at + numerator] != u'/') {
    return std::nullopt;
  }
  const std::size_t denominator = DigitsAt(text, at + numerator + 1);
  if (denominator == 0) return std::nullopt;
  const double value = ParseNumberText(text.substr(at, numerator)) /
                       ParseNumberText(text.substr(at + numerator + 1, denominator));
  return std::pair{value, numerator + 1 + denominator};
}

ReadNumber NumberAt(std::u16string_view text, QueryNumbers numbers) {
  ReadNumber read;
  if (const auto vulgar = VulgarValue(text, 0)) {
    read.length = 1;
    read.text = ValueText(*vulgar);
    return read;
  }
  std::size_t end = NumberTextLength(text);
  if (end == 0) return read;
  std::u16string number(text.substr(0, end));
  bool worked = false;
  if (end < text.size() && text[end] == u',') {
    if (numbers.decimalComma) {
      if (number.find_first_of(u".eE") == std::u16string::npos && end + 1 < text.size() &&
          IsDigit(text[end + 1])) {
        std::u16string pointed = number + u'.' + std::u16string(text.substr(end + 1));
        end = NumberTextLength(pointed);
        number = pointed.substr(0, end);
        worked = true;
      }
    } else {
      std::size_t at = end;
      std::u16string grouped = number;
      if (IsPlainInteger(number) && IntegerDigits(number) <= 3) {
        while (at < text.size() && text[at] == u',' && DigitsAt(text, at + 1) == 3) {
          grouped.append(text.substr(at + 1, 3));
          at += 4;
        }
      }
      if (at > end) {
        const std::u16string rest = grouped + std::u16string(text.substr(at));
        const std::size_t length = NumberTextLength(rest);
        number = rest.substr(0, length);
        end = at + (length - grouped.size());
        worked = true;
      }
      if (end < text.size() && text[end] == u',') {
        while (end < text.size() && !IsWhiteSpace(text[end])) ++end;
        read.length = end;
        read.text = std::u16string(text.substr(0, end));
        read.badComma = true;
        return read;
      }
    }
  }
  std::optional<double> value;
  if (IsPlainInteger(number)) {
    const double sign = number[0] == u'-' ? -1 : 1;
    if (end < text.size() && text[end] == u'/') {
      // "1/2": the integer read was the numerator.
      const std::size_t numerator = end - IntegerDigits(number);
      if (const auto fraction = FractionAt(text, numerator)) {
        value = sign * fraction->first;
        end = numerator + fraction->second;
      }
    } else {
      // "1 1/2", "1½": a whole number and a fraction.
      std::size_t at = end;
      while (at < text.size() && text[at] == u' ') ++at;
      if (const auto fraction = FractionAt(text, at)) {
        const std::size_t after = at + fraction->second;
        if (after == text.size() || !IsDigit(text[after])) {
          value = ParseNumberText(number) + sign * fraction->first;
          end = after;
        }
      }
    }
  }
  if (value) {
    read.text = ValueText(*value);
  } else if (worked) {
    read.text = number;
  } else {
    if (end < text.size() && !StartsGluedUnit(text[end])) {
      while (end < text.size() && !IsWhiteSpace(text[end])) ++end;
    }
    read.text = std::u16string(text.substr(0, end));
  }
  read.length = end;
  return read;
}

// The words of a text, as views into it.
std::vector<std::u16string_view> Tokens(std::u16string_view text) {
  std::vector<std::u16string_view> tokens;
  tokens.reserve(8);  // most queries have fewer words: one allocation
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsWhiteSpace(text[i])) {
      ++i;
    } else if (text[i] == u'=') {
      tokens.emplace_back(text.substr(i++, 1));
    } else {
      const std::size_t start = i;
      while (i < text.size() && !IsWhiteSpace(text[i]) && text[i] != u'=') ++i;
      tokens.emplace_back(text.substr(start, i - start));
    }
  }
  return tokens;
}

template <class Token>
std::u16string Joined(std::span<const Token> tokens) {
  std::u16string text;
  for (const Token& token : tokens) {
    if (!text.empty()) text.push_back(u' ');
    text.append(token);
  }
  return text;
}

// A unit or currency a side of the query may mean.
struct Candidate {
  int category;
  int unit;  // for a currency, its place in the currency list
  WordMatch match;
};

void AddCurrencies(std::u16string_view text, QueryCurrencies& currencies,
                   std::vector<Candidate>& candidates) {
  for (const QueryCurrencies::Named& named : currencies.CurrenciesNamed(text)) {
    candidates.push_back({kCurrencyCategory, named.index, named.match});
  }
  const std::u16string_view code = CurrencyCodeFor(text);
  if (code.empty()) return;
  const auto& entries = currencies.Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const bool known = std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& c) {
      return c.category == kCurrencyCategory && c.unit == static_cast<int>(i);
    });
    if (entries[i].code == code && !known) {
      candidates.push_back({kCurrencyCategory, static_cast<int>(i), WordMatch::Word});
    }
  }
}

std::vector<Candidate> NamedBy(std::u16string_view text, QueryCurrencies& currencies) {
  std::vector<Candidate> candidates;
  bool listName = false;
  for (const NamedUnit& named : UnitsNamed(text)) {
    candidates.push_back({named.category, named.unit, named.match});
    listName |= named.match == WordMatch::ListName;
  }
  // No code or name of a currency is a unit's list name, so such a match stands.
  if (!listName) AddCurrencies(text, currencies, candidates);
  return candidates;
}

// Two words in the other order or one as the other's qualifier: "mpg uk" as "mpg (uk)" or "uk
// mpg", "gallons us" as "us gallons".
std::vector<Candidate> CandidatesFor(const std::u16string& text, QueryCurrencies& currencies) {
  std::vector<Candidate> candidates = NamedBy(text, currencies);
  if (!candidates.empty()) return candidates;
  const std::vector<std::u16string_view> words = Tokens(text);
  if (words.size() != 2) return candidates;
  const std::u16string first(words[0]);
  const std::u16string second(words[1]);
  const std::u16string orders[] = {second + u' ' + first, first + u" (" + second + u')',
                                   second + u" (" + first + u')'};
  for (const std::u16string& order : orders) {
    candidates = NamedBy(order, currencies);
    if (!candidates.empty()) break;
  }
  return candidates;
}

constexpr int kNoMatch = std::numeric_limits<int>::max();

constexpr auto kAllCategories = [] {
  std::array<int, kCurrencyCategory + 1> all{};
  for (int c = 0; c <= kCurrencyCategory; ++c) all[c] = c;
  return all;
}();

int BestMatchIn(const std::vector<Candidate>& candidates, int category) {
  int best = kNoMatch;
  for (const Candidate& c : candidates) {
    if (c.category == category) best = std::min(best, static_cast<int>(c.match));
  }
  return best;
}

std::u16string NameOf(const Candidate& c, QueryCurrencies& currencies) {
  if (c.category == kCurrencyCategory) return currencies.Entries()[c.unit].code;
  return std::u16string(CategoryTableOf(c.category).units[c.unit].name);
}

// The one unit a side means in `category`: an exact word, or the only match by key there.
std::variant<Candidate, QueryError> OneIn(const std::vector<Candidate>& candidates, int category,
                                          const std::u16string& word, QueryCurrencies& currencies) {
  const Candidate* best = nullptr;
  int count = 0;
  for (const Candidate& c : candidates) {
    if (c.category != category) continue;
    ++count;
    if (!best || c.match < best->match) best = &c;
  }
  if (best->match <= WordMatch::Word || count == 1) return *best;
  std::vector<Candidate> in;
  std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(in),
               [&](const Candidate& c) { return c.category == category; });
  std::stable_sort(in.begin(), in.end(),
                   [](const Candidate& a, const Candidate& b) { return a.match < b.match; });
  QueryError error{QueryFault::Ambiguous, word, {}, {}, {}, {}, {}};
  for (const Candidate& c : in) error.candidates.push_back(NameOf(c, currencies));
  return error;
}

std::vector<int> CategoriesOf(const std::vector<Candidate>& candidates) {
  std::vector<int> categories;
  for (const Candidate& c : candidates) {
    if (std::find(categories.begin(), categories.end(), c.category) == categories.end()) {
      categories.push_back(c.category);
    }
  }
  return categories;
}

QueryError Unknown(const std::u16string& word) {
  return QueryError{QueryFault::UnknownWord, word, {}, {}, {}, {}, {}};
}

bool IsLinear(int category) {
  return category < kCategoryCount && CategoryTableOf(category).rule == ConversionRule::Linear;
}

double FactorOf(int category, int unit) {
  return CategoryTableOf(category).units[unit].factor;
}

int UnitNamed(int category, std::u16string_view name) {
  const auto units = CategoryTableOf(category).units;
  for (std::size_t u = 0; u < units.size(); ++u) {
    if (units[u].name == name) return static_cast<int>(u);
  }
  return -1;
}

// Categories of one quantity, and the unit both have, through which they convert.
struct SameQuantity {
  int first;
  int second;
  std::u16string_view sharedUnit;
};
constexpr std::array<SameQuantity, 1> kSameQuantities = {{{2, 12, u"m"}}};  // Length, Astronomical

// The unit a bare number after a unit counts in: "5 ft 11", "3 lb 4".
struct NextUnit {
  int category;
  std::u16string_view unit;
  std::u16string_view next;
};
constexpr std::array<NextUnit, 2> kNextUnits = {{{2, u"ft", u"in"}, {1, u"lb", u"oz"}}};

// The source side: a value and a unit, or a sum of them; a last value without its unit.
struct SourceSide {
  std::vector<std::u16string> values;
  std::vector<std::u16string> words;  // one fewer than values when the last has no unit
};

// The one unit of `category` with a word of two parts ending in `word` ("fl oz" for "oz").
int UnitEndingIn(int category, const std::u16string& word) {
  const std::u16string key = UnitWordKey(word);
  int found = -1;
  const auto units = CategoryTableOf(category).units;
  for (int u = 0; u < static_cast<int>(units.size()); ++u) {
    bool fits = false;
    ForEachUnitWord(units[u], [&](std::u16string_view w, bool) {
      const std::u16string k = UnitWordKey(w);
      const std::size_t blank = k.find(u' ');
      fits |= blank != std::u16string::npos && k.find(u' ', blank + 1) == std::u16string::npos &&
              std::u16string_view(k).substr(blank + 1) == key;
    });
    if (!fits) continue;
    if (found >= 0) return -1;
    found = u;
  }
  return found;
}

// The query with `source` and, unless it is empty, `targets` (one word, or several for a result
// in several units).
QueryReading Resolve(const SourceSide& source, const std::vector<std::u16string>& targets,
                     QueryCurrencies& currencies) {
  std::vector<std::vector<Candidate>> from;
  from.reserve(source.words.size());
  for (const std::u16string& word : source.words) {
    from.push_back(CandidatesFor(word, currencies));
    if (from.back().empty()) return Unknown(word);
  }
  std::vector<std::vector<Candidate>> to;
  to.reserve(targets.size());
  for (const std::u16string& word : targets) {
    to.push_back(CandidatesFor(word, currencies));
    if (to.back().empty()) return Unknown(word);
  }
  const bool sums = source.values.size() > 1 || targets.size() > 1;
  const auto closestIn = [&](int category, bool withTargets) {
    if (sums && !IsLinear(category)) return kNoMatch;
    int sum = 0;
    for (const auto& side : from) {
      const int match = BestMatchIn(side, category);
      if (match == kNoMatch) return kNoMatch;
      sum += match;
    }
    for (const auto& side : to) {
      const int match = withTargets ? BestMatchIn(side, category) : 0;
      if (match == kNoMatch) return kNoMatch;
      sum += match;
    }
    return sum;
  };
  int category = -1;
  int closest = kNoMatch;
  for (int c = 0; c <= kCurrencyCategory; ++c) {
    if (const int match = closestIn(c, true); match < closest) {
      closest = match;
      category = c;
    }
  }
  PlainQuery query;
  // The source's category, where the target is a length for an astronomical distance or the
  // like, or names one unit there by its last part.
  int sourceCategory = category;
  if (category < 0 && targets.size() == 1) {
    for (const SameQuantity& same : kSameQuantities) {
      for (const auto& [a, b] : {std::pair{same.first, same.second}, {same.second, same.first}}) {
        if (category < 0 && closestIn(a, false) != kNoMatch && BestMatchIn(to[0], b) != kNoMatch) {
          sourceCategory = a;
          category = b;
        }
      }
    }
    for (int c = 0; category < 0 && c < kCategoryCount; ++c) {
      if (closestIn(c, false) == kNoMatch) continue;
      if (const int unit = UnitEndingIn(c, targets[0]); unit >= 0) {
        to[0] = {{c, unit, WordMatch::Word}};
        category = sourceCategory = c;
      }
    }
  }
  if (category < 0 && sums) {
    // Of one kind, but of one that does not add up.
    const bool oneKind = std::any_of(kAllCategories.begin(), kAllCategories.end(), [&](int c) {
      const auto in = [&](const auto& side) { return BestMatchIn(side, c) != kNoMatch; };
      return !IsLinear(c) && std::all_of(from.begin(), from.end(), in) &&
             std::all_of(to.begin(), to.end(), in);
    });
    if (oneKind) {
      std::u16string sum;
      for (std::size_t i = 0; i < source.words.size(); ++i) {
        sum += (i == 0 ? u"" : u" ") + source.values[i] + u' ' + source.words[i];
      }
      return QueryError{
          QueryFault::NoSum, sum, Joined(std::span<const std::u16string>(targets)), {}, {}, {}, {}};
    }
  }
  if (category < 0) {
    const std::u16string& word = source.words.back();
    const std::u16string& other = targets.empty() ? word : targets.back();
    QueryError error{QueryFault::DifferentKinds, word, other, {},
                     CategoriesOf(from.back()),  {},   {}};
    error.categories.push_back(-1);
    for (const int c : CategoriesOf(to.empty() ? from.back() : to.back())) {
      error.categories.push_back(c);
    }
    return error;
  }
  query.category = category;
  std::vector<int> units;
  for (std::size_t i = 0; i < from.size(); ++i) {
    const auto one = OneIn(from[i], sourceCategory, source.words[i], currencies);
    if (const auto* error = std::get_if<QueryError>(&one)) return *error;
    units.push_back(std::get<Candidate>(one).unit);
  }
  if (source.values.size() > source.words.size()) {
    const auto next = std::find_if(kNextUnits.begin(), kNextUnits.end(), [&](const NextUnit& n) {
      return n.category == sourceCategory && UnitNamed(n.category, n.unit) == units.back();
    });
    if (next == kNextUnits.end()) {
      return QueryError{QueryFault::NoUnit, source.values.back(), {}, {}, {}, {}, {}};
    }
    units.push_back(UnitNamed(next->category, next->next));
  }
  query.from = units.back();
  query.valueText = source.values.front();
  if (units.size() > 1) {
    double sum = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
      sum += ParseNumberText(source.values[i]) * FactorOf(sourceCategory, units[i]) /
             FactorOf(sourceCategory, units.back());
    }
    query.valueText = ValueText(sum);
  }
  if (sourceCategory != category) {
    const auto same = std::find_if(
        kSameQuantities.begin(), kSameQuantities.end(),
        [&](const SameQuantity& s) { return s.first == category || s.second == category; });
    const double shared = FactorOf(sourceCategory, UnitNamed(sourceCategory, same->sharedUnit));
    query.valueText =
        ValueText(ParseNumberText(query.valueText) * FactorOf(sourceCategory, query.from) / shared);
    query.from = UnitNamed(category, same->sharedUnit);
  }
  for (std::size_t i = 0; i < to.size(); ++i) {
    const auto target = OneIn(to[i], category, targets[i], currencies);
    if (const auto* error = std::get_if<QueryError>(&target)) return *error;
    query.to = std::get<Candidate>(target).unit;
    if (to.size() > 1) query.toParts.push_back(query.to);
  }
  if (query.toParts.size() > 1) {
    std::stable_sort(query.toParts.begin(), query.toParts.end(),
                     [&](int a, int b) { return FactorOf(category, a) > FactorOf(category, b); });
    if (std::adjacent_find(query.toParts.begin(), query.toParts.end()) != query.toParts.end()) {
      return QueryError{QueryFault::Ambiguous,
                        Joined(std::span<const std::u16string>(targets)),
                        {},
                        {},
                        {},
                        {},
                        {}};
    }
  }
  if (!query.toParts.empty()) query.to = query.toParts.back();
  if (query.IsCurrency()) {
    query.fromCode = currencies.Entries()[query.from].code;
    if (query.to >= 0) query.toCode = currencies.Entries()[query.to].code;
  }
  return query;
}

// Of two failed readings of a query, the one that says most: an ambiguous or mismatched pair,
// then an unknown target, then an unknown unit.
int Weight(const QueryError& error, const std::u16string& to) {
  switch (error.fault) {
    case QueryFault::Ambiguous:
      return 3;
    case QueryFault::DifferentKinds:
    case QueryFault::NoSum:
      return 2;
    default:
      return !to.empty() && error.word == to ? 1 : 0;
  }
}

// The ways a target may name several units: "ft in" as "ft" and "in", "feet and inches".
std::vector<std::vector<std::u16string>> SeveralUnits(std::span<const std::u16string_view> tokens) {
  std::vector<std::vector<std::u16string>> readings;
  std::vector<std::u16string> parts;
  std::size_t start = 0;
  const auto anded = std::find_if(tokens.begin(), tokens.end(),
                                  [](std::u16string_view t) { return IsKey(t, u"and"); });
  if (anded != tokens.end()) {
    for (std::size_t i = 0; i <= tokens.size(); ++i) {
      if (i == tokens.size() || IsKey(tokens[i], u"and")) {
        if (i == start) return readings;
        parts.push_back(Joined(tokens.subspan(start, i - start)));
        start = i + 1;
      }
    }
    readings.push_back(parts);
    return readings;
  }
  // Every split into words of a few tokens each, up to a handful of tokens.
  const std::size_t n = tokens.size();
  if (n < 2 || n > 5) return readings;
  for (std::uint32_t cuts = 1; cuts < (1u << (n - 1)); ++cuts) {
    parts.clear();
    start = 0;
    for (std::size_t i = 1; i <= n; ++i) {
      if (i == n || (cuts >> (i - 1) & 1u)) {
        parts.push_back(Joined(tokens.subspan(start, i - start)));
        start = i;
      }
    }
    readings.push_back(parts);
  }
  return readings;
}

// Reads the query after its first value: source words, further values, a separator and the
// target.
QueryReading ReadAfterValue(const std::u16string& valueText, std::u16string_view rest,
                            QueryNumbers numbers, QueryCurrencies& currencies) {
  // A value inside the source starts a further part of a sum; glued units come apart.
  std::vector<std::u16string_view> tokens = Tokens(rest);
  // The values among the tokens; left empty while there are none, as in most queries.
  std::vector<std::optional<std::u16string>> values;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::u16string_view token = tokens[i];
    const char16_t first = token[0];
    const bool mayBeNumber = IsDigit(first) || first == u'.' || first == u'+' || first == u'-' ||
                             VulgarValue(token, 0).has_value();
    if (!mayBeNumber) continue;
    const ReadNumber number = NumberAt(token, numbers);
    if (number.length == 0 || number.badComma) continue;
    values.resize(tokens.size());
    values[i] = number.text;
    if (number.length < token.size()) {
      tokens[i] = token.substr(0, number.length);
      tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                    token.substr(number.length));
      values.insert(values.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::nullopt);
    }
  }
  const auto isValue = [&](std::size_t i) { return i < values.size() && values[i].has_value(); };
  if (tokens.empty()) return QueryError{QueryFault::NoUnit, valueText, {}, {}, {}, {}, {}};

  std::optional<QueryError> told;
  int toldWeight = -1;
  // Targets in one unit at every separator first, then in several.
  // Kept from one attempt to the next, so that their room is made once.
  SourceSide source;
  std::vector<std::vector<std::u16string>> readings;
  const auto attempt = [&](std::size_t sourceEnd, std::size_t targetStart,
                           bool several) -> std::optional<PlainQuery> {
    source.values.assign(1, valueText);
    source.words.clear();
    std::size_t wordStart = 0;
    const std::span<const std::u16string_view> all(tokens);
    for (std::size_t i = 0; i <= sourceEnd; ++i) {
      if (i < sourceEnd && !isValue(i)) continue;
      if (i > wordStart) source.words.push_back(Joined(all.subspan(wordStart, i - wordStart)));
      if (i < sourceEnd) {
        if (source.words.size() != source.values.size()) return std::nullopt;
        source.values.push_back(*values[i]);
      }
      wordStart = i + 1;
    }
    if (source.words.empty()) return std::nullopt;
    const std::span<const std::u16string_view> target = all.subspan(targetStart);
    if (several) {
      readings = SeveralUnits(target);
    } else {
      readings.resize(1);
      readings[0].clear();
      if (!target.empty()) readings[0].push_back(Joined(target));
    }
    for (const auto& targets : readings) {
      QueryReading reading = Resolve(source, targets, currencies);
      if (auto* query = std::get_if<PlainQuery>(&reading)) return std::move(*query);
      QueryError& error = std::get<QueryError>(reading);
      const std::u16string to = targets.empty() ? std::u16string() : targets.back();
      if (const int weight = Weight(error, to); weight > toldWeight) {
        toldWeight = weight;
        told = std::move(error);
      }
    }
    return std::nullopt;
  };
  for (const bool several : {false, true}) {
    for (std::size_t i = 1; i + 1 < tokens.size(); ++i) {
      if (isValue(i) || !IsSeparator(tokens[i])) continue;
      if (auto query = attempt(i, i + 1, several)) return std::move(*query);
    }
    if (several) break;
    if (auto query = attempt(tokens.size(), tokens.size(), false)) return std::move(*query);
  }
  if (!told) return QueryError{QueryFault::NoUnit, valueText, {}, {}, {}, {}, {}};
  return *told;
}

// A query in the simple form: value first.
QueryReading ReadSimple(std::u16string_view text, QueryNumbers numbers,
                        QueryCurrencies& currencies) {
  text = WithoutLeadingBlanks(text);
  const ReadNumber number = NumberAt(text, numbers);
  if (number.length == 0)
    return QueryError{QueryFault::NoValue, TrimmedWord(text), {}, {}, {}, {}, {}};
  if (number.badComma) return QueryError{QueryFault::BadComma, number.text, {}, {}, {}, {}, {}};
  return ReadAfterValue(number.text, text.substr(number.length), numbers, currencies);
}

// Feet and inches written with primes: "5'11\"", "5′11″".
std::u16string WithPrimesAsWords(std::u16string_view text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    const bool afterDigit = i > 0 && IsDigit(text[i - 1]);
    if (afterDigit && (c == u'\'' || c == u'\u2032')) {
      out += u" ft ";
    } else if (afterDigit && (c == u'"' || c == u'\u2033')) {
      out += u" in ";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// Units written before their number besides currencies.
constexpr std::array<std::u16string_view, 2> kUnitsWrittenFirst = {u"mach", u"ma"};

// Where a number starts after a unit written before it ("mach 1", "$100", "€ 100"): the unit's
// text and the rest, when the unit is a currency's sign or name or one written so.
std::optional<std::pair<std::u16string, std::u16string_view>> UnitFirst(std::u16string_view text) {
  std::size_t at = 0;
  while (at < text.size() && !IsDigit(text[at]) && !VulgarValue(text, at)) ++at;
  if (at == 0 || at == text.size()) return std::nullopt;
  std::size_t numberStart = at;
  if (text[numberStart - 1] == u'.' || text[numberStart - 1] == u'-' ||
      text[numberStart - 1] == u'+') {
    --numberStart;
  }
  const std::u16string unit = TrimmedWord(text.substr(0, numberStart));
  if (unit.empty() || IsLetter(text[numberStart - 1]) || Tokens(unit).size() > 2)
    return std::nullopt;
  const bool writtenFirst = std::any_of(kUnitsWrittenFirst.begin(), kUnitsWrittenFirst.end(),
                                        [&](std::u16string_view w) { return IsKey(unit, w); });
  if (CurrencyCodeFor(unit).empty() && !writtenFirst) return std::nullopt;
  return std::pair{unit, text.substr(numberStart)};
}

std::u16string Rejoined(const std::vector<std::u16string>& tokens, std::size_t from,
                        std::size_t to) {
  return Joined(std::span<const std::u16string>(tokens).subspan(from, to - from));
}

// Strips what asks without naming: "what is", "what's", a closing "?", "= ?" and "is how many".
std::vector<std::u16string> WithoutAsking(std::vector<std::u16string> tokens) {
  if (!tokens.empty() && tokens.back().ends_with(u'?')) {
    tokens.back().pop_back();
    if (tokens.back().empty()) tokens.pop_back();
  }
  if (tokens.size() > 2 && IsKey(tokens[0], u"what") && IsKey(tokens[1], u"is")) {
    tokens.erase(tokens.begin(), tokens.begin() + 2);
  } else if (!tokens.empty() && (IsKey(tokens[0], u"what's") || IsKey(tokens[0], u"what\u2019s"))) {
    tokens.erase(tokens.begin());
  }
  std::vector<std::u16string> kept;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i] == u"?") continue;
    if (i + 2 < tokens.size() && IsKey(tokens[i], u"is") && IsKey(tokens[i + 1], u"how") &&
        IsKey(tokens[i + 2], u"many")) {
      kept.emplace_back(u"to");
      i += 2;
      continue;
    }
    kept.push_back(tokens[i]);
  }
  return kept;
}

std::vector<std::u16string> AskedTokens(std::u16string_view typed) {
  const std::u16string words = WithPrimesAsWords(typed);
  const std::vector<std::u16string_view> tokens = Tokens(words);
  return WithoutAsking({tokens.begin(), tokens.end()});
}

// No primes, question mark or asking words, and a number first: AskedTokens would change
// nothing but blanks.
bool AsksPlainly(std::u16string_view typed) {
  typed = WithoutLeadingBlanks(typed);
  if (typed.empty() ||
      !(IsDigit(typed[0]) || typed[0] == u'.' || typed[0] == u'-' || typed[0] == u'+')) {
    return false;
  }
  for (std::size_t at = 0; at < typed.size(); ++at) {
    const char16_t c = typed[at];
    if (c == u'\'' || c == u'"' || c == u'?' || c == u'\u2032' || c == u'\u2033') return false;
    // "is how many"
    if (FoldedAscii(c) == u'h' && IsKey(typed.substr(at, 3), u"how")) return false;
  }
  return true;
}

bool AsksHowMany(const std::vector<std::u16string>& tokens) {
  return tokens.size() > 2 && IsKey(tokens[0], u"how") && IsKey(tokens[1], u"many");
}

}  // namespace

const std::vector<CurrencyListEntry>& QueryCurrencies::Entries() {
  if (!entries_) {
    entries_ = ReadCurrencyList(file_);
    keys_.reserve(entries_->size());
    for (const CurrencyListEntry& entry : *entries_) {
      keys_.push_back({UnitWordKey(entry.code), UnitWordKey(entry.name)});
    }
  }
  return *entries_;
}

std::vector<QueryCurrencies::Named> QueryCurrencies::CurrenciesNamed(std::u16string_view text) {
  const std::vector<CurrencyListEntry>& entries = Entries();
  const std::u16string typed = TrimmedWord(text);
  const std::u16string key = UnitWordKey(typed);
  std::vector<Named> named;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    WordMatch match;
    if (entries[i].code == typed) {
      match = WordMatch::ListName;
    } else if (!entries[i].name.empty() && entries[i].name == typed) {
      match = WordMatch::Word;
    } else if (keys_[i].codeKey == key || (!entries[i].name.empty() && keys_[i].nameKey == key)) {
      match = WordMatch::Folded;
    } else {
      continue;
    }
    named.push_back({static_cast<int>(i), match});
  }
  return named;
}

bool LooksLikeQuery(std::u16string_view typed) {
  const std::vector<std::u16string> tokens = AskedTokens(typed);
  const std::u16string text = Joined(std::span<const std::u16string>(tokens));
  return AsksHowMany(tokens) || NumberAt(text, {}).length > 0 || UnitFirst(text).has_value();
}

namespace {

QueryReading ReadAnyForm(std::u16string_view typed, QueryCurrencies& currencies,
                         QueryNumbers numbers) {
  // Most queries ask plainly: those are read as typed.
  if (AsksPlainly(typed)) return ReadSimple(typed, numbers, currencies);
  const std::vector<std::u16string> tokens = AskedTokens(typed);
  if (AsksHowMany(tokens)) {
    // "how many X [are] in a Y" is "1 Y to X"; "in N Y", "N Y to X".
    std::optional<QueryError> told;
    for (std::size_t in = 3; in + 1 < tokens.size(); ++in) {
      if (!IsKey(tokens[in], u"in")) continue;
      std::size_t unitEnd = in;
      while (unitEnd > 3 &&
             (IsKey(tokens[unitEnd - 1], u"are") || IsKey(tokens[unitEnd - 1], u"is") ||
              IsKey(tokens[unitEnd - 1], u"there"))) {
        --unitEnd;
      }
      const bool one = IsKey(tokens[in + 1], u"a") || IsKey(tokens[in + 1], u"an") ||
                       IsKey(tokens[in + 1], u"one");
      if (one && in + 2 == tokens.size()) continue;
      const std::u16string asked = (one ? u"1 " + Rejoined(tokens, in + 2, tokens.size())
                                        : Rejoined(tokens, in + 1, tokens.size())) +
                                   u" to " + Rejoined(tokens, 2, unitEnd);
      QueryReading reading = ReadSimple(asked, numbers, currencies);
      if (std::holds_alternative<PlainQuery>(reading)) return reading;
      if (!told) told = std::get<QueryError>(std::move(reading));
    }
    if (told) return *told;
  }
  const std::u16string text = Joined(std::span<const std::u16string>(tokens));
  if (NumberAt(text, numbers).length == 0) {
    if (const auto unitFirst = UnitFirst(text)) {
      const std::u16string_view rest = unitFirst->second;
      const ReadNumber number = NumberAt(rest, numbers);
      if (number.badComma) return QueryError{QueryFault::BadComma, number.text, {}, {}, {}, {}, {}};
      return ReadAfterValue(
          number.text, u" " + unitFirst->first + u" " + std::u16string(rest.substr(number.length)),
          numbers, currencies);
    }
  }
  return ReadSimple(text, numbers, currencies);
}

}  // namespace

QueryReading ReadPlainQuery(std::u16string_view text, QueryCurrencies& currencies,
                            QueryNumbers numbers) {
  QueryReading reading = ReadAnyForm(text, currencies, numbers);
  // Only the word finally named is looked for among the near ones: a reading tries several.
  if (auto* error = std::get_if<QueryError>(&reading);
      error && error->fault == QueryFault::UnknownWord) {
    if (const auto near = NearestUnitWord(error->word)) {
      error->suggestion = near->word;
      error->suggestionUnit = near->listName;
    }
  }
  return reading;
}

}  // namespace velmora
