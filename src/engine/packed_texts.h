#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace velmora {

// Texts packed at compile time into one block of units and the places they start: a table of
// them holds no addresses, so a position-independent program relocates nothing in it when it
// starts. The text views they are made from are not kept in the program.
template <std::size_t Count, std::size_t Units>
struct PackedTexts {
  std::array<char16_t, Units> units{};
  std::array<std::uint32_t, Count + 1> starts{};
};

template <const auto& Texts>
consteval auto PackTexts() {
  constexpr std::size_t kUnits = [] {
    std::size_t units = 0;
    for (const std::u16string_view text : Texts) units += text.size();
    return units;
  }();
  PackedTexts<std::size(Texts), kUnits> packed;
  std::size_t at = 0;
  for (std::size_t i = 0; i < std::size(Texts); ++i) {
    packed.starts[i] = static_cast<std::uint32_t>(at);
    for (const char16_t unit : Texts[i]) packed.units[at++] = unit;
  }
  packed.starts[std::size(Texts)] = static_cast<std::uint32_t>(at);
  return packed;
}

// Packed texts read out as views, which stay valid.
class TextList {
 public:
  class Iterator {
   public:
    using value_type = std::u16string_view;
    using difference_type = std::ptrdiff_t;

    constexpr Iterator(const char16_t* units, const std::uint32_t* starts, std::size_t at)
        : units_(units), starts_(starts), at_(at) {}
    constexpr std::u16string_view operator*() const {
      return {units_ + starts_[at_], starts_[at_ + 1] - starts_[at_]};
    }
    constexpr Iterator& operator++() {
      ++at_;
      return *this;
    }
    constexpr Iterator operator++(int) {
      Iterator before = *this;
      ++at_;
      return before;
    }
    constexpr bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    const char16_t* units_;
    const std::uint32_t* starts_;
    std::size_t at_;
  };

  template <std::size_t Count, std::size_t Units>
  constexpr explicit TextList(const PackedTexts<Count, Units>& texts)
      : units_(texts.units.data()), starts_(texts.starts.data()), count_(Count) {}

  constexpr std::size_t size() const { return count_; }
  constexpr std::u16string_view operator[](std::size_t i) const {
    return *Iterator(units_, starts_, i);
  }
  constexpr Iterator begin() const { return {units_, starts_, 0}; }
  constexpr Iterator end() const { return {units_, starts_, count_}; }

 private:
  const char16_t* units_;
  const std::uint32_t* starts_;
  std::size_t count_;
};

}  // namespace velmora
