#include "currency/factor_text.h"

#include <array>
#include <charconv>

#include "engine/number_text.h"

namespace velmora {

namespace {

constexpr std::size_t kStoredLength = 15;

std::u16string Widen(const char* first, const char* last) {
  return std::u16string(first, last);
}

std::u16string Fixed(double value, int decimals) {
  std::array<char, 400> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return u"0";
  return Widen(buffer.data(), result.ptr);
}

}  // namespace

std::u16string FactorText(double factor) {
  return FixedText(factor, 6);
}

std::u16string StoredFactorText(double factor) {
  for (int decimals = 6; decimals >= 0; --decimals) {
    std::u16string text = Fixed(factor, decimals);
    if (text.size() <= kStoredLength) return text;
  }
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), factor,
                                    std::chars_format::scientific, 6);
  return Widen(buffer.data(), result.ptr);
}

}  // namespace velmora
