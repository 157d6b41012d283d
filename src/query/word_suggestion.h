#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct WordSuggestion {
  std::u16string word;      // a search word, spelled "meter" or "metre" as the text was
  std::u16string listName;  // of its unit
};

// The search word nearest to a text that names no unit: one edit away (a letter left out, added,
// changed or two swapped) for a text of up to four letters, two for a longer one, and for one of
// fewer than three letters a word that differs in case only ("Gb" for "GB"); none without such a
// word.
std::optional<WordSuggestion> NearestUnitWord(std::u16string_view text);

}  // namespace velmora
