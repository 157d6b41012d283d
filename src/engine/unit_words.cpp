#include "engine/unit_words.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/char_class.h"
#include "engine/unit_tables.h"

namespace velmora {

namespace {

constexpr char16_t kWordSeparator = u'|';
constexpr char16_t kMicroSign = u'\u00B5';
constexpr char16_t kGreekMu = u'\u03BC';

// One search word of one unit, under its key.
struct WordEntry {
  std::u16string key;
  std::u16string_view word;
  std::uint8_t category;
  std::uint8_t unit;
  bool listName;
};

// Calls `take` with each word of a unit, its list name first.
template <class Take>
void ForEachWord(const UnitRow& row, Take take) {
  take(row.name, true);
  std::u16string_view rest = row.words;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find(kWordSeparator), rest.size());
    if (end > 0) take(rest.substr(0, end), false);
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
}

// Every word of every unit, sorted by key; made on first use.
const std::vector<WordEntry>& WordIndex() {
  static const std::vector<WordEntry> index = [] {
    std::vector<WordEntry> entries;
    entries.reserve(4096);
    for (int category = 0; category < kCategoryCount; ++category) {
      const auto units = CategoryTableOf(category).units;
      for (std::size_t unit = 0; unit < units.size(); ++unit) {
        ForEachWord(units[unit], [&](std::u16string_view word, bool listName) {
          entries.push_back({UnitWordKey(word), word, static_cast<std::uint8_t>(category),
                             static_cast<std::uint8_t>(unit), listName});
        });
      }
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const WordEntry& a, const WordEntry& b) { return a.key < b.key; });
    return entries;
  }();
  return index;
}

// Orders entries and keys by key, for the look-up.
struct ByKey {
  bool operator()(const WordEntry& entry, std::u16string_view key) const { return entry.key < key; }
  bool operator()(std::u16string_view key, const WordEntry& entry) const { return key < entry.key; }
};

bool IsCapital(char16_t c) {
  return c >= u'A' && c <= u'Z';
}

// A key match that turns "m" into "M" or back where a capital follows: milli against mega.
bool ChangesPrefixCase(std::u16string_view typed, std::u16string_view word) {
  if (typed.empty() || word.size() < 2 || !IsCapital(word[1])) return false;
  return (word[0] == u'm' || word[0] == u'M') && typed[0] != word[0];
}

// Keeps the best rank of each unit, then orders the units by it, then by category and list place.
template <class Item, class Rank>
void KeepBestPerUnit(std::vector<Item>& items, Rank rank) {
  std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
    if (a.category != b.category) return a.category < b.category;
    if (a.unit != b.unit) return a.unit < b.unit;
    return rank(a) < rank(b);
  });
  items.erase(std::unique(items.begin(), items.end(),
                          [](const Item& a, const Item& b) {
                            return a.category == b.category && a.unit == b.unit;
                          }),
              items.end());
}

bool StartsPart(std::u16string_view key, std::size_t at) {
  const char16_t before = key[at - 1];
  return before == u' ' || before == u'(' || before == u'/';
}

}  // namespace

std::u16string TrimmedWord(std::u16string_view text) {
  std::u16string trimmed;
  trimmed.reserve(text.size());
  bool blank = false;
  for (const char16_t c : text) {
    if (IsWhiteSpace(c)) {
      blank = !trimmed.empty();
      continue;
    }
    if (blank) trimmed.push_back(u' ');
    blank = false;
    trimmed.push_back(c);
  }
  return trimmed;
}

std::u16string UnitWordKey(std::u16string_view text) {
  std::u16string key;
  key.reserve(text.size() + 2);
  bool blank = false;
  const auto put = [&](char16_t c) {
    if (blank && !key.empty()) key.push_back(u' ');
    blank = false;
    key.push_back(c);
  };
  for (const char16_t c : text) {
    if (IsWhiteSpace(c) || c == u'-' || c == u'\u00B7') {
      blank = true;
    } else if (c >= u'A' && c <= u'Z') {
      put(static_cast<char16_t>(c - u'A' + u'a'));
    } else if (c == u'\u00B2' || c == u'\u00B3') {
      put(c == u'\u00B2' ? u'2' : u'3');
    } else if (c == u'\u2103' || c == u'\u2109') {
      put(u'\u00B0');
      put(c == u'\u2103' ? u'c' : u'f');
    } else if (c == kGreekMu) {
      put(kMicroSign);
    } else if (c != u'^') {
      put(c);
    }
  }
  static constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 2> kSpellings = {
      {{u"meter", u"metre"}, {u"liter", u"litre"}}};
  for (const auto& [american, british] : kSpellings) {
    for (std::size_t at = key.find(american); at != std::u16string::npos;
         at = key.find(american, at + british.size())) {
      key.replace(at, american.size(), british);
    }
  }
  return key;
}

std::vector<NamedUnit> UnitsNamed(std::u16string_view text) {
  const std::u16string typed = TrimmedWord(text);
  const std::u16string key = UnitWordKey(typed);
  const std::vector<WordEntry>& index = WordIndex();
  const auto [first, last] = std::equal_range(index.begin(), index.end(), key, ByKey{});
  std::vector<NamedUnit> named;
  for (auto entry = first; entry != last; ++entry) {
    WordMatch match = WordMatch::Folded;
    if (entry->word == typed) {
      match = entry->listName ? WordMatch::ListName : WordMatch::Word;
    } else if (ChangesPrefixCase(typed, entry->word)) {
      match = WordMatch::OtherPrefix;
    }
    named.push_back({entry->category, entry->unit, match});
  }
  KeepBestPerUnit(named, [](const NamedUnit& n) { return n.match; });
  return named;
}

std::vector<FoundUnit> FindUnits(std::u16string_view text) {
  const std::u16string typed = TrimmedWord(text);
  const std::u16string key = UnitWordKey(typed);
  std::vector<FoundUnit> found;
  for (const WordEntry& entry : WordIndex()) {
    FindRank rank;
    if (entry.word == typed) {
      rank = FindRank::Exact;
    } else if (entry.key == key) {
      rank = FindRank::Folded;
    } else if (entry.key.starts_with(key)) {
      rank = FindRank::Prefix;
    } else {
      std::size_t at = entry.key.find(key, 1);
      while (at != std::u16string::npos && !StartsPart(entry.key, at)) {
        at = entry.key.find(key, at + 1);
      }
      if (at == std::u16string::npos) continue;
      rank = FindRank::InnerWord;
    }
    found.push_back({entry.category, entry.unit, rank});
  }
  KeepBestPerUnit(found, [](const FoundUnit& f) { return f.rank; });
  std::stable_sort(found.begin(), found.end(),
                   [](const FoundUnit& a, const FoundUnit& b) { return a.rank < b.rank; });
  return found;
}

std::vector<std::u16string_view> UnitWords(int category, int unit) {
  std::vector<std::u16string_view> words;
  if (category < 0 || category >= kCategoryCount || unit < 0) return words;
  const auto units = CategoryTableOf(category).units;
  if (static_cast<std::size_t>(unit) >= units.size()) return words;
  ForEachWord(units[unit], [&](std::u16string_view word, bool) { words.push_back(word); });
  return words;
}

}  // namespace velmora
