#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/unit_tables.h"

namespace velmora {

class Registry;

// A stored text of 16 UTF-16 units (32 bytes): at most 15 characters and a terminating zero.
using SettingText = std::array<char16_t, 16>;

std::u16string_view TextOf(const SettingText& text);
// Keeps the first 15 characters of `value`.
void AssignText(SettingText& text, std::u16string_view value);

// The program's persistent state, one record for the whole run, mirrored in the settings store
// under "Software\VelmoraStd".
struct AppSettings {
  std::uint16_t DeciSize = 2;
  std::uint16_t Category = 0;
  std::uint16_t FSize = 1;
  bool BoldFont = true;
  bool GroupDigits = false;
  std::array<std::uint32_t, kCategoryCount> Selection{};
  SettingText EuroSel{};
  SettingText MoneySel{};
  std::array<SettingText, 4> FactorTexts{};

  // Where Load reads and Save writes; with none, nothing is read or written.
  Registry* store = nullptr;

  void Load();
  void Save() const;
};

}  // namespace velmora
