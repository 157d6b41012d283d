#include "query/word_suggestion.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/unit_tables.h"
#include "engine/unit_words.h"
#include "engine/word_index.h"

namespace velmora {

namespace {

// Longer texts are not looked for: no word is near them.
constexpr std::size_t kLongest = 64;

// Edits from `a` to `b`, adjacent swaps counting one; anything beyond `limit` as limit + 1. Both
// at most kLongest long.
int EditDistance(std::u16string_view a, std::u16string_view b, int limit) {
  const std::size_t n = a.size();
  const std::size_t m = b.size();
  if (n > m + limit || m > n + limit) return limit + 1;
  std::array<std::array<int, kLongest + 1>, 3> rows{};
  for (std::size_t j = 0; j <= m; ++j) rows[0][j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= n; ++i) {
    auto& row = rows[i % 3];
    const auto& up = rows[(i - 1) % 3];
    const auto& upUp = rows[(i + 1) % 3];
    row[0] = static_cast<int>(i);
    int least = row[0];
    for (std::size_t j = 1; j <= m; ++j) {
      const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
      row[j] = std::min({up[j] + 1, row[j - 1] + 1, up[j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        row[j] = std::min(row[j], upUp[j - 2] + 1);
      }
      least = std::min(least, row[j]);
    }
    if (least > limit) return limit + 1;
  }
  return std::min(rows[n % 3][m], limit + 1);
}

std::u16string Lower(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& c : lower) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return lower;
}

// The word with "metre" and "litre" spelled the American way.
std::u16string American(std::u16string word) {
  for (const auto& [from, to] :
       {std::pair<std::u16string_view, std::u16string_view>{u"metre", u"meter"},
        {u"litre", u"liter"}}) {
    for (std::size_t at = word.find(from); at != std::u16string::npos; at = word.find(from, at)) {
      word.replace(at, from.size(), to);
    }
  }
  return word;
}

}  // namespace

std::optional<WordSuggestion> NearestUnitWord(std::u16string_view text) {
  const std::u16string typed = Lower(TrimmedWord(text));
  if (typed.empty() || typed.size() > kLongest) return std::nullopt;
  // A short text only by its case: "Gb" names no unit, as "GB" would.
  const int limit = typed.size() < 3 ? 0 : typed.size() <= 4 ? 1 : 2;
  const std::u16string asTyped = TrimmedWord(text);
  std::optional<WordSuggestion> best;
  int bestDistance = limit + 1;
  int bestCased = 0;
  for (const WordIndexEntry& entry : UnitWordIndex().entries) {
    const std::u16string_view word = EntryWord(entry);
    if ((word.size() < 3 && limit > 0) || word.size() > kLongest ||
        word.size() + limit < typed.size() || word.size() > typed.size() + limit) {
      continue;
    }
    std::vector<std::u16string> spellings = {std::u16string(word)};
    if (std::u16string american = American(spellings[0]); american != spellings[0]) {
      spellings.push_back(std::move(american));
    }
    for (const std::u16string& spelling : spellings) {
      const int distance = EditDistance(typed, Lower(spelling), limit);
      if (distance > bestDistance) continue;
      // Of words as near, the one nearest in case too.
      const int cased = EditDistance(asTyped, spelling, limit + 3);
      if (distance < bestDistance || cased < bestCased) {
        bestDistance = distance;
        bestCased = cased;
        best = WordSuggestion{
            spelling, std::u16string(CategoryTableOf(entry.category).units[entry.unit].name)};
      }
    }
  }
  return best;
}

}  // namespace velmora
