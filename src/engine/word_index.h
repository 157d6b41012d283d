#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/char_class.h"
#include "engine/unit_tables.h"

namespace velmora {

// The search words of the unit tables, under their keys, sorted when the program is compiled:
// a search looks words up without making anything first.

// The key of `text` (see UnitWordKey), character by character: `put` is called with each.
template <class Put>
constexpr void ForEachKeyChar(std::u16string_view text, Put put) {
  bool blank = false;
  bool any = false;
  const auto next = [&](char16_t c) {
    if (blank && any) put(u' ');
    blank = false;
    any = true;
    put(c);
  };
  for (const char16_t c : text) {
    // Most characters are small letters, which stay as they are.
    if (c >= u'a' && c <= u'z') {
      next(c);
    } else if (IsWhiteSpace(c) || c == u'-' || c == u'\u00B7') {
      blank = true;
    } else if (c >= u'A' && c <= u'Z') {
      next(static_cast<char16_t>(c - u'A' + u'a'));
    } else if (c == u'\u00B2' || c == u'\u00B3') {
      next(c == u'\u00B2' ? u'2' : u'3');
    } else if (c == u'\u2103' || c == u'\u2109') {
      next(u'\u00B0');
      next(c == u'\u2103' ? u'c' : u'f');
    } else if (c == u'\u03BC') {
      next(u'\u00B5');  // the Greek mu as the micro sign
    } else if (c != u'^') {
      next(c);
    }
  }
}

constexpr std::size_t WordKeyLength(std::u16string_view text) {
  std::size_t length = 0;
  ForEachKeyChar(text, [&](char16_t) { ++length; });
  return length;
}

// Writes the key of `text` to `out`, which has room for WordKeyLength(text) characters, and
// returns its length.
constexpr std::size_t WriteWordKey(std::u16string_view text, char16_t* out) {
  std::size_t length = 0;
  ForEachKeyChar(text, [&](char16_t c) { out[length++] = c; });
  // "meter" and "liter" as "metre" and "litre": the same length, so in place.
  for (std::size_t at = 0; at + 5 <= length; ++at) {
    if (out[at + 3] != u'e' || out[at + 4] != u'r') continue;
    const std::u16string_view part(out + at, 5);
    if (part == u"meter" || part == u"liter") {
      out[at + 3] = u'r';
      out[at + 4] = u'e';
    }
  }
  return length;
}

// Calls `take(word, isListName)` for each word of a unit, its list name first.
template <class Take>
constexpr void ForEachUnitWord(const UnitRow& row, Take take) {
  take(row.name, true);
  std::u16string_view rest = row.words;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find(u'|'), rest.size());
    if (end > 0) take(rest.substr(0, end), false);
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
}

struct WordIndexEntry {
  // The key's first four characters, so packed that these numbers sort as the keys do; most
  // comparisons of the sort end here.
  std::uint64_t lead;
  std::uint16_t keyAt;
  std::uint16_t keyLength;
  std::uint8_t category;
  std::uint8_t unit;
  bool listName;
  // The word itself: the row's list name, or this part of the row's words. Offsets rather than a
  // view, so that the index holds no addresses and needs no relocation at start.
  std::uint16_t wordAt;
  std::uint16_t wordLength;
};

struct WordIndex {
  std::u16string_view keys;
  std::span<const WordIndexEntry> entries;  // sorted by key

  constexpr std::u16string_view Key(const WordIndexEntry& entry) const {
    return keys.substr(entry.keyAt, entry.keyLength);
  }
};

// The word `entry` was made from, in the unit tables.
inline std::u16string_view EntryWord(const WordIndexEntry& entry) {
  const UnitRow row = CategoryTableOf(entry.category).units[entry.unit];
  return entry.listName ? row.name : row.words.substr(entry.wordAt, entry.wordLength);
}

// Every word of every unit of the tables.
const WordIndex& UnitWordIndex();

template <std::size_t Words, std::size_t KeyChars>
struct WordIndexData {
  std::array<char16_t, KeyChars> keys{};
  std::array<WordIndexEntry, Words> entries{};
};

// Calls `take(category, unit, word, isListName)` for every word of `categories`.
template <class Take>
constexpr void ForEachTableWord(std::span<const CategoryTable> categories, Take take) {
  for (std::size_t c = 0; c < categories.size(); ++c) {
    const auto units = categories[c].units;
    for (std::size_t u = 0; u < units.size(); ++u) {
      ForEachUnitWord(units[u],
                      [&](std::u16string_view word, bool listName) { take(c, u, word, listName); });
    }
  }
}

constexpr std::size_t CountTableWords(std::span<const CategoryTable> categories) {
  std::size_t count = 0;
  ForEachTableWord(categories,
                   [&](std::size_t, std::size_t, std::u16string_view, bool) { ++count; });
  return count;
}

constexpr std::size_t CountTableKeyChars(std::span<const CategoryTable> categories) {
  std::size_t count = 0;
  ForEachTableWord(categories, [&](std::size_t, std::size_t, std::u16string_view word, bool) {
    count += WordKeyLength(word);
  });
  return count;
}

// The first four characters of `key`, so packed that the numbers sort as the keys do.
constexpr std::uint64_t LeadOf(std::u16string_view key) {
  std::uint64_t lead = 0;
  for (std::size_t i = 0; i < 4; ++i) lead = lead << 16 | (i < key.size() ? key[i] : 0);
  return lead;
}

// The keys and entries of every word, in table order. (Made and sorted in two steps, each
// within what a compiler evaluates in one constant.)
template <std::size_t Words, std::size_t KeyChars>
constexpr WordIndexData<Words, KeyChars> TableWordKeys(std::span<const CategoryTable> categories) {
  WordIndexData<Words, KeyChars> data;
  std::size_t count = 0;
  std::size_t at = 0;
  const auto take = [&](std::size_t c, std::size_t u, std::u16string_view word, bool listName) {
    const std::u16string_view words = categories[c].units[u].words;
    // A longer one stops the compiling.
    if (words.size() > 0xFFFF || word.size() > 0xFFFF) throw "a word beyond 16-bit offsets";
    const std::size_t length = WriteWordKey(word, data.keys.data() + at);
    WordIndexEntry& entry = data.entries[count++];
    entry.lead = LeadOf({data.keys.data() + at, length});
    entry.keyAt = static_cast<std::uint16_t>(at);
    entry.keyLength = static_cast<std::uint16_t>(length);
    entry.category = static_cast<std::uint8_t>(c);
    entry.unit = static_cast<std::uint8_t>(u);
    entry.listName = listName;
    entry.wordAt = listName ? 0 : static_cast<std::uint16_t>(word.data() - words.data());
    entry.wordLength = static_cast<std::uint16_t>(word.size());
    at += length;
  };
  ForEachTableWord(categories, take);
  return data;
}

// The entries sorted by key; equal keys in table order, so that a look-up finds them in category
// and list order.
template <std::size_t Words, std::size_t KeyChars>
constexpr std::array<WordIndexEntry, Words> SortedByKey(
    const WordIndexData<Words, KeyChars>& data) {
  std::array<WordIndexEntry, Words> entries = data.entries;
  const auto key = [&](const WordIndexEntry& e) {
    return std::u16string_view(data.keys.data() + e.keyAt, e.keyLength);
  };
  std::sort(entries.begin(), entries.end(), [&](const WordIndexEntry& a, const WordIndexEntry& b) {
    if (a.lead != b.lead) return a.lead < b.lead;
    const int order = key(a).compare(key(b));
    if (order != 0) return order < 0;
    if (a.category != b.category) return a.category < b.category;
    return a.unit != b.unit ? a.unit < b.unit : a.listName > b.listName;
  });
  return entries;
}

}  // namespace velmora
