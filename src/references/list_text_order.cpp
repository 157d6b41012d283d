#include "references/list_text_order.h"

#include <algorithm>

#include "datafile/data_file.h"

namespace velmora {

namespace {

// The base letter of U+00C0 to U+017F; '*' where there is none (the multiplication and division
// signs).
constexpr std::string_view kBaseLetters =
    "AAAAAAACEEEEIIIIDNOOOOO*OUUUUYTsaaaaaaaceeeeiiiidnooooo*ouuuuyty"
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOoRrRrRr"
    "SsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
constexpr char16_t kBaseFirst = 0x00C0;
static_assert(kBaseLetters.size() == 0x0180 - kBaseFirst);

char16_t SortKey(char16_t c) {
  if (c >= kBaseFirst && c < kBaseFirst + kBaseLetters.size()) {
    const char base = kBaseLetters[c - kBaseFirst];
    if (base != '*') c = static_cast<char16_t>(base);
  }
  return FoldCase(c);
}

template <class Key>
int Compare(std::u16string_view a, std::u16string_view b, Key key) {
  const std::size_t n = std::min(a.size(), b.size());
  // Equal units have equal keys.
  for (std::size_t i = SharedStart(a, b); i < n; ++i) {
    const char16_t x = key(a[i]);
    const char16_t y = key(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace

char16_t FoldCase(char16_t c) {
  const auto plus = [c](int d) { return static_cast<char16_t>(c + d); };
  if (c < 0x80) return c >= u'A' && c <= u'Z' ? plus(0x20) : c;
  if (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) return plus(0x20);
  // Latin Extended-A pairs capital and small letter, the capital first, except in three runs
  // where the pairs start one unit later.
  if ((c >= 0x0100 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177)) {
    return c % 2 == 0 && c != 0x0130 ? plus(1) : c;
  }
  if ((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E)) {
    return c % 2 == 1 ? plus(1) : c;
  }
  if (c == 0x0178) return 0x00FF;
  if (c >= 0x0391 && c <= 0x03AB && c != 0x03A2) return plus(0x20);
  if (c >= 0x0410 && c <= 0x042F) return plus(0x20);
  if (c >= 0x0400 && c <= 0x040F) return plus(0x50);
  return c;
}

// The keys as lambdas, so that Compare calls them in place rather than through a pointer.
constexpr auto kSortKey = [](char16_t c) { return SortKey(c); };
constexpr auto kFoldCase = [](char16_t c) { return FoldCase(c); };

bool SameTextIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return Compare(a, b, kFoldCase) == 0;
}

bool ListTextLess(std::u16string_view a, std::u16string_view b) {
  if (const int order = Compare(a, b, kSortKey)) return order < 0;
  if (const int order = Compare(a, b, kFoldCase)) return order < 0;
  return a < b;
}

}  // namespace velmora
