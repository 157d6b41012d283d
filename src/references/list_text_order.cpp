#include "references/list_text_order.h"

#include <algorithm>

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

// -1, 0 or 1 as `a` sorts before, with or after `b` by the Key of each code unit, a shorter text
// before a longer one it starts.
template <char16_t (*Key)(char16_t)>
int Compare(std::u16string_view a, std::u16string_view b) {
  // Equal code units have equal keys: the keys are looked at from the first unequal ones on.
  const auto [from, other] = std::ranges::mismatch(a, b);
  const auto [x, y] = std::ranges::mismatch(from, a.end(), other, b.end(), {}, Key, Key);
  if (x != a.end() && y != b.end()) return Key(*x) < Key(*y) ? -1 : 1;
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace

char16_t FoldCase(char16_t c) {
  const auto plus = [c](int d) { return static_cast<char16_t>(c + d); };
  if (c < 0x80) return c >= u'A' && c <= u'Z' ? plus(0x20) : c;
  if (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) return plus(0x20);
  // Latin Extended-A pairs capital and small letter, the capital first, except in three runs
  // where the pairs start one code unit later.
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

bool ListTextLess(std::u16string_view a, std::u16string_view b) {
  if (const int order = Compare<SortKey>(a, b)) return order < 0;
  if (const int order = Compare<FoldCase>(a, b)) return order < 0;
  return a < b;
}

}  // namespace velmora
