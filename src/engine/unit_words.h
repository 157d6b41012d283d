#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The search words of the unit tables: each unit's list name and the words of its row.

// The form in which a typed text and a word are compared: white space trimmed and runs of it made
// one blank, ASCII letters in lower case, "-" and "·" as blanks, "²" and "³" (and "^2", "^3") as
// the digits, "℃" and "℉" as "°c" and "°f", the Greek mu as the micro sign, and "meter" and
// "liter" spelled "metre" and "litre".
std::u16string UnitWordKey(std::u16string_view text);

// White space trimmed and runs of it made one blank: the text a word must equal exactly.
std::u16string TrimmedWord(std::u16string_view text);

// How a text names a unit, best first.
enum class WordMatch {
  ListName,  // the unit's list name, exactly
  Word,      // another of its words, exactly
  Folded,    // a word, compared by key
  // By key from a text in small letters, with the other case of a leading "m" or "M" before a
  // capital ("mhz" for "MHz"): a thousandth or a million, so the lesser match. A text with
  // capitals never matches by key where that changes "b" and "B" or such an "m" ("Gb" is not
  // "GB", "mW" not "MW").
  OtherPrefix,
};

struct NamedUnit {
  int category;
  int unit;
  WordMatch match;
};

// The units one of whose words is `text`, each once with its best match, in category and list
// order.
std::vector<NamedUnit> UnitsNamed(std::u16string_view text);

// How a unit matches what is typed in a search box, best first.
enum class FindRank {
  Exact,      // one of its words is the text
  Folded,     // a word has the text's key
  Prefix,     // a word's key starts with the text's key
  InnerWord,  // a word's key has a part (after a blank, "(" or "/") starting with it
};

struct FoundUnit {
  int category;
  int unit;
  FindRank rank;
};

// Every unit matching `text`, best first: by rank, then in category and list order. An empty
// text matches every unit by prefix.
std::vector<FoundUnit> FindUnits(std::u16string_view text);

// A unit's words, its list name first; none for a unit that does not exist.
std::vector<std::u16string_view> UnitWords(int category, int unit);

// A unit as said aloud: the last of its words besides the list name made of letters and blanks
// only, which is its English plural name ("degrees fahrenheit" for "F", "miles per second" for
// "mps"); empty when it has none.
std::u16string_view SpokenUnitName(int category, int unit);

}  // namespace velmora
