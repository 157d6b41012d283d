#include "engine/unit_words.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/char_class.h"
#include "engine/unit_tables.h"
#include "engine/word_index.h"

namespace velmora {

namespace {

// Orders index entries and keys by key, for the look-up.
struct ByKey {
  const WordIndex& index;
  bool operator()(const WordIndexEntry& entry, std::u16string_view key) const {
    return index.Key(entry) < key;
  }
  bool operator()(std::u16string_view key, const WordIndexEntry& entry) const {
    return key < index.Key(entry);
  }
};

bool IsCapital(char16_t c) {
  return c >= u'A' && c <= u'Z';
}

// A key match that turns "m" into "M" or back where a capital follows: milli against mega.
bool ChangesPrefixCase(std::u16string_view typed, std::u16string_view word) {
  if (typed.empty() || word.size() < 2 || !IsCapital(word[1])) return false;
  return (word[0] == u'm' || word[0] == u'M') && typed[0] != word[0];
}

// Case typed on purpose that a key match would undo where case tells units apart: "b" against
// "B" (bit and byte), a leading "m" against "M" (milli and mega). A text all in small letters
// says nothing by its case, so it may still match by key.
bool UndoesMeantCase(std::u16string_view typed, std::u16string_view word) {
  if (std::none_of(typed.begin(), typed.end(), IsCapital)) return false;
  if (ChangesPrefixCase(typed, word)) return true;
  for (std::size_t i = 0; i < typed.size() && i < word.size(); ++i) {
    if ((typed[i] == u'b' && word[i] == u'B') || (typed[i] == u'B' && word[i] == u'b')) {
      return true;
    }
  }
  return false;
}

// Keeps the best rank of each unit, then orders the units by it, then by category and list order.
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
  std::u16string key(WordKeyLength(text), u'\0');
  WriteWordKey(text, key.data());
  return key;
}

std::vector<NamedUnit> UnitsNamed(std::u16string_view text) {
  const std::u16string typed = TrimmedWord(text);
  const std::u16string key = UnitWordKey(typed);
  const WordIndex& index = UnitWordIndex();
  const auto [first, last] =
      std::equal_range(index.entries.begin(), index.entries.end(), key, ByKey{index});
  std::vector<NamedUnit> named;
  for (auto entry = first; entry != last; ++entry) {
    WordMatch match = WordMatch::Folded;
    const std::u16string_view word = EntryWord(*entry);
    if (word == typed) {
      match = entry->listName ? WordMatch::ListName : WordMatch::Word;
    } else if (UndoesMeantCase(typed, word)) {
      continue;
    } else if (ChangesPrefixCase(typed, word)) {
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
  const WordIndex& index = UnitWordIndex();
  for (const WordIndexEntry& entry : index.entries) {
    const std::u16string_view entryKey = index.Key(entry);
    FindRank rank;
    if (EntryWord(entry) == typed) {
      rank = FindRank::Exact;
    } else if (entryKey == key) {
      rank = FindRank::Folded;
    } else if (entryKey.starts_with(key)) {
      rank = FindRank::Prefix;
    } else {
      std::size_t at = entryKey.find(key, 1);
      while (at != std::u16string_view::npos && !StartsPart(entryKey, at)) {
        at = entryKey.find(key, at + 1);
      }
      if (at == std::u16string_view::npos) continue;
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
  ForEachUnitWord(units[unit], [&](std::u16string_view word, bool) { words.push_back(word); });
  return words;
}

std::u16string_view SpokenUnitName(int category, int unit) {
  const std::vector<std::u16string_view> words = UnitWords(category, unit);
  const auto spoken = [](std::u16string_view word) {
    return !word.empty() && std::ranges::all_of(word, [](char16_t c) {
      return c == u' ' || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
  };
  for (std::size_t i = words.size(); i > 1; --i) {
    if (spoken(words[i - 1])) return words[i - 1];
  }
  return {};
}

}  // namespace velmora
