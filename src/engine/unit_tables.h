#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace velmora {

inline constexpr int kCategoryCount = 19;

enum class ConversionRule { Linear, Temperature, FuelConsumption };

// One unit as the lists show it. For a linear category `factor` is the size of one such unit in
// the category's base unit; the two non-linear categories leave it 0. `words` are the unit's
// search words besides its name, separated by "|" (word_index.h reads them).
struct UnitRow {
  std::u16string_view name;
  double factor;
  std::u16string_view words;
};

// A category as its table is written. The program's tables and the word index are made from
// these while compiling; the program itself does not read them.
struct CategorySource {
  std::u16string_view name;
  ConversionRule rule;
  std::span<const UnitRow> units;
};

// One unit as the program keeps it: places in one block of text where a UnitRow has views, so
// that the tables hold no addresses and need no relocation when the program starts.
struct PackedUnit {
  std::uint32_t nameAt;
  std::uint32_t wordsAt;
  std::uint16_t nameLength;
  std::uint16_t wordsLength;
  double factor;
};

// The units of one category in list order, each read out as a UnitRow whose views stay valid.
class UnitRows {
 public:
  class Iterator {
   public:
    Iterator(std::span<const PackedUnit> units, const char16_t* text, std::size_t at)
        : units_(units), text_(text), at_(at) {}
    UnitRow operator*() const { return UnitRows(units_, text_)[at_]; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    std::span<const PackedUnit> units_;
    const char16_t* text_;
    std::size_t at_;
  };

  UnitRows(std::span<const PackedUnit> units, const char16_t* text) : units_(units), text_(text) {}

  std::size_t size() const { return units_.size(); }
  UnitRow operator[](std::size_t unit) const {
    const PackedUnit& packed = units_[unit];
    return {{text_ + packed.nameAt, packed.nameLength},
            packed.factor,
            {text_ + packed.wordsAt, packed.wordsLength}};
  }
  Iterator begin() const { return {units_, text_, 0}; }
  Iterator end() const { return {units_, text_, units_.size()}; }

 private:
  std::span<const PackedUnit> units_;
  const char16_t* text_;
};

struct CategoryTable {
  std::u16string_view name;
  ConversionRule rule;
  // In list order: a unit's position here is its index in the lists and the selection word.
  UnitRows units;
};

// `category` must be 0 to 18.
CategoryTable CategoryTableOf(int category);

// The display name; empty for a number outside 0 to 18.
std::u16string_view CategoryName(int category);

}  // namespace velmora
