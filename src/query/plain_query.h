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
// "100 km/h" (every unit of the category), "5 ft 11 in to cm", "1 1/2 cups in ml", "how many
// ounces in a pound", "1 mile = ? km", "$100 in €", "180 cm in ft in". A query is only ever read,
// never run.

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
  // The number as typed, read as the box of its screen reads it; where the reader worked the value
  // out (a sum, a fraction, grouped digits, a decimal comma, a length from an astronomical
  // distance), its text with "." as the point.
  std::u16string valueText;
  int category = 0;
  int from = 0;
  int to = -1;
  std::u16string fromCode;
  std::u16string toCode;
  // A result in several units ("5 ft 10.8661 in"): their indexes, the largest first; `to` is the
  // last. Empty for a result in one unit.
  std::vector<int> toParts;

  bool IsCurrency() const { return category == kCurrencyCategory; }
};

enum class QueryFault {
  NoValue,         // the text does not start with a number
  NoUnit,          // nothing after the number
  UnknownWord,     // `word` names no unit or currency
  DifferentKinds,  // `word` and `other` name units of different categories only
  Ambiguous,       // `word` names several units of the category, or only by a guess
  BadComma,        // the number `word` has a comma that is no digit grouping ("1,5")
  NoSum,           // `word` (or the target `other`) sums or splits units that do not add up:
                   // temperatures, fuel consumptions, currencies
};

struct QueryError {
  QueryFault fault;
  std::u16string word;
  std::u16string other;
  // Ambiguous: the list names (or codes) `word` may mean. DifferentKinds: the categories of
  // `word`'s units, then -1, then those of `other`'s.
  std::vector<std::u16string> candidates;
  std::vector<int> categories;
  // UnknownWord: the nearest search word and its unit's list name, when one is near.
  std::u16string suggestion;
  std::u16string suggestionUnit;
};

using QueryReading = std::variant<PlainQuery, QueryError>;

// How a query's numbers are written: "." is the decimal point and "," groups digits in threes
// ("1,500"), any other comma is refused; with `decimalComma` (the desktop search in a locale that
// writes one) "," is the decimal point as in the screens' boxes, and "." too.
struct QueryNumbers {
  bool decimalComma = false;
};

// Reads a query: a value, its unit, then optionally "to", "in", "as", "=" or "is how many" and
// the target. The value is a number, a fraction ("1/2", "1 1/2", "½"), or a sum of values in units
// of one category ("5 ft 11 in", "5'11\"", "3 lb 4 oz"; "5 ft 11" takes inches, "3 lb 4"
// ounces). The unit may follow its number without a blank ("100km/h"); a currency's sign or
// name and "mach" may come before it ("mach 1", "$100", "€ 100"). Questions read as the query they
// ask: "how many X in a Y" (or "in N Y"), "what is N X in Y", "N X = ? Y". A target of several
// units ("ft in", "feet and inches") gives a result in each. Words name units as UnitsNamed finds
// them, with their words in either order ("mpg uk"), and currencies by code, name, symbol or common
// name ("€", "euros"). Of the categories all words name a unit of, the one with the closest matches
// is taken, the first in category order when several match as closely (km and m are lengths, not
// astronomical units, and "pounds" is a currency only beside one). A length and an astronomical
// distance convert into each other; a target word of another category names the one unit of the
// source's category that has it as its last part ("oz" after a volume is "fl oz").
QueryReading ReadPlainQuery(std::u16string_view text, QueryCurrencies& currencies,
                            QueryNumbers numbers = {});

// True when the text may be a query: it starts (after any white space) with a number or a
// fraction, with "how many" or "what is", or with a currency's sign or name or "mach" before its
// number.
bool LooksLikeQuery(std::u16string_view text);

}  // namespace velmora
