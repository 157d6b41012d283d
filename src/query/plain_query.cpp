#include "query/plain_query.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/char_class.h"
#include "engine/number_text.h"

namespace velmora {

namespace {

// Words that part the unit from the target.
constexpr std::array<std::u16string_view, 4> kSeparators = {u"to", u"in", u"as", u"="};

bool IsSeparator(std::u16string_view token) {
  return std::any_of(kSeparators.begin(), kSeparators.end(),
                     [&](std::u16string_view s) { return UnitWordKey(token) == s; });
}

// White space of the whole character set, not only what the number reader skips.
std::u16string_view WithoutLeadingBlanks(std::u16string_view text) {
  std::size_t start = 0;
  while (start < text.size() && IsWhiteSpace(text[start])) ++start;
  return text.substr(start);
}

// A unit written straight after its number ("100km/h", "-40°C") starts with a letter or a sign
// outside ASCII; anything else (",5" in "1,5") is the rest of the number's word.
bool StartsGluedUnit(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c >= 0x80;
}

std::vector<std::u16string_view> Tokens(std::u16string_view text) {
  std::vector<std::u16string_view> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsWhiteSpace(text[i])) {
      ++i;
    } else if (text[i] == u'=') {
      tokens.push_back(text.substr(i++, 1));
    } else {
      const std::size_t start = i;
      while (i < text.size() && !IsWhiteSpace(text[i]) && text[i] != u'=') ++i;
      tokens.push_back(text.substr(start, i - start));
    }
  }
  return tokens;
}

std::u16string Joined(std::span<const std::u16string_view> tokens) {
  std::u16string text;
  for (const std::u16string_view token : tokens) {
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

std::vector<Candidate> CandidatesFor(std::u16string_view text, QueryCurrencies& currencies) {
  std::vector<Candidate> candidates;
  bool listName = false;
  for (const NamedUnit& named : UnitsNamed(text)) {
    candidates.push_back({named.category, named.unit, named.match});
    listName |= named.match == WordMatch::ListName;
  }
  // No code or name of a currency is a unit's list name, so such a match stands.
  if (!listName) {
    for (const QueryCurrencies::Named& named : currencies.CurrenciesNamed(text)) {
      candidates.push_back({kCurrencyCategory, named.index, named.match});
    }
  }
  return candidates;
}

constexpr int kNoMatch = std::numeric_limits<int>::max();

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
  std::vector<Candidate> in;
  std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(in),
               [&](const Candidate& c) { return c.category == category; });
  std::stable_sort(in.begin(), in.end(),
                   [](const Candidate& a, const Candidate& b) { return a.match < b.match; });
  if (in.front().match <= WordMatch::Word ||
      (in.size() == 1 && in.front().match == WordMatch::Folded)) {
    return in.front();
  }
  QueryError error{QueryFault::Ambiguous, word, {}, {}, {}};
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

// The query with `from` and, unless it is empty, `to` as its two sides.
QueryReading Resolve(const std::u16string& valueText, const std::u16string& from,
                     const std::u16string& to, QueryCurrencies& currencies) {
  const std::vector<Candidate> fromCandidates = CandidatesFor(from, currencies);
  if (fromCandidates.empty()) return QueryError{QueryFault::UnknownWord, from, {}, {}, {}};
  std::vector<Candidate> toCandidates;
  if (!to.empty()) {
    toCandidates = CandidatesFor(to, currencies);
    if (toCandidates.empty()) return QueryError{QueryFault::UnknownWord, to, {}, {}, {}};
  }
  int category = -1;
  int closest = kNoMatch;
  for (int c = 0; c <= kCurrencyCategory; ++c) {
    const int fromMatch = BestMatchIn(fromCandidates, c);
    const int toMatch = to.empty() ? 0 : BestMatchIn(toCandidates, c);
    if (fromMatch == kNoMatch || toMatch == kNoMatch) continue;
    if (fromMatch + toMatch < closest) {
      closest = fromMatch + toMatch;
      category = c;
    }
  }
  if (category < 0) {
    QueryError error{QueryFault::DifferentKinds, from, to, {}, CategoriesOf(fromCandidates)};
    error.categories.push_back(-1);
    for (const int c : CategoriesOf(toCandidates)) error.categories.push_back(c);
    return error;
  }
  PlainQuery query;
  query.valueText = valueText;
  query.category = category;
  const auto source = OneIn(fromCandidates, category, from, currencies);
  if (const auto* error = std::get_if<QueryError>(&source)) return *error;
  query.from = std::get<Candidate>(source).unit;
  if (!to.empty()) {
    const auto target = OneIn(toCandidates, category, to, currencies);
    if (const auto* error = std::get_if<QueryError>(&target)) return *error;
    query.to = std::get<Candidate>(target).unit;
  }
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
      return 2;
    default:
      return !to.empty() && error.word == to ? 1 : 0;
  }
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

bool StartsWithNumber(std::u16string_view text) {
  return NumberTextLength(WithoutLeadingBlanks(text)) > 0;
}

QueryReading ReadPlainQuery(std::u16string_view text, QueryCurrencies& currencies) {
  text = WithoutLeadingBlanks(text);
  std::size_t end = NumberTextLength(text);
  if (end == 0) return QueryError{QueryFault::NoValue, TrimmedWord(text), {}, {}, {}};
  if (end < text.size() && !StartsGluedUnit(text[end])) {
    while (end < text.size() && !IsWhiteSpace(text[end])) ++end;
  }
  const std::u16string valueText(text.substr(0, end));
  const std::vector<std::u16string_view> tokens = Tokens(text.substr(end));
  if (tokens.empty()) return QueryError{QueryFault::NoUnit, valueText, {}, {}, {}};

  std::optional<QueryError> told;
  int toldWeight = -1;
  const auto attempt = [&](const std::u16string& from,
                           const std::u16string& to) -> std::optional<PlainQuery> {
    QueryReading reading = Resolve(valueText, from, to, currencies);
    if (auto* query = std::get_if<PlainQuery>(&reading)) return std::move(*query);
    QueryError& error = std::get<QueryError>(reading);
    if (const int weight = Weight(error, to); weight > toldWeight) {
      toldWeight = weight;
      told = std::move(error);
    }
    return std::nullopt;
  };
  const std::span<const std::u16string_view> all(tokens);
  for (std::size_t i = 1; i + 1 < tokens.size(); ++i) {
    if (!IsSeparator(tokens[i])) continue;
    if (auto query = attempt(Joined(all.first(i)), Joined(all.subspan(i + 1)))) return *query;
  }
  if (auto query = attempt(Joined(all), {})) return *query;
  return *told;
}

}  // namespace velmora
