#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "currency/currency_list.h"
#include "engine/unit_tables.h"
#include "engine/unit_words.h"

namespace velmora {

// Queries in plain words: "100 km/h to mph", "5 ft in m", "100 EUR to USD", "-40 °C = F",
// "100 km/h" (every unit of the category). A query is only ever read, never run.

// Currencies count as one more category, after the units' 19.
inline constexpr int kCurrencyCategory = kCategoryCount;

// The currency codes and names of the currency list, read from its file when first asked for.
class QueryCurrencies {
 public:
  explicit QueryCurrencies(std::filesystem::path listFile) : file_(std::move(listFile)) {}

  struct Named {
    int index;  // in Entries()
    WordMatch match;
  };
  // The currencies whose code or name `text` is: the code exactly as a unit's list name, the
  // name exactly as another word, either by key (ignoring case).
  std::vector<Named> CurrenciesNamed(std::u16string_view text);
  const std::vector<CurrencyListEntry>& Entries();

 private:
  std::filesystem::path file_;
  struct Keyed {
    std::u16string codeKey;
    std::u16string nameKey;
  };
  std::optional<std::vector<CurrencyListEntry>> entries_;
  std::vector<Keyed> keys_;
};

// What a query asks for. For a currency query `category` is kCurrencyCategory and the codes are
// set; `to` is -1 (and `toCode` empty) when the query names no target: every unit, or every
// currency of the rate file.
struct PlainQuery {
  std::u16string valueText;  // the number as typed; read as the box of its screen reads it
  int category = 0;
  int from = 0;
  int to = -1;
  std::u16string fromCode;
  std::u16string toCode;

  bool IsCurrency() const { return category == kCurrencyCategory; }
};

enum class QueryFault {
  NoValue,         // the text does not start with a number
  NoUnit,          // nothing after the number
  UnknownWord,     // `word` names no unit or currency
  DifferentKinds,  // `word` and `other` name units of different categories only
  Ambiguous,       // `word` names several units of the category, or only by a guess
};

struct QueryError {
  QueryFault fault;
  std::u16string word;
  std::u16string other;
  // Ambiguous: the list names (or codes) `word` may mean. DifferentKinds: the categories of
  // `word`'s units, then -1, then those of `other`'s.
  std::vector<std::u16string> candidates;
  std::vector<int> categories;
};

using QueryReading = std::variant<PlainQuery, QueryError>;

// Reads a query. The text starts with a number, as the "From:" box would read it (a number and
// what follows it up to the next blank, so "1,5" reads as 1), then the unit, which may follow the
// number without a blank ("100km/h"), then optionally "to", "in", "as" or "=" and the target.
// Words name units as UnitsNamed finds them, and currencies by code or name. Of the categories
// both words name a unit of, the one with the closest matches is taken, the first in category
// order when several match as closely (km and m are lengths, not astronomical units).
QueryReading ReadPlainQuery(std::u16string_view text, QueryCurrencies& currencies);

// True when the text starts as a query: with a number (after any white space: a sign, digits, a
// point).
bool StartsWithNumber(std::u16string_view text);

}  // namespace velmora
