#pragma once

#include <cstdint>
#include <string>

#include "settings/app_settings.h"

namespace velmora::kill_test {

// Every field of save number `g` is made from `g`, in every key of the store, so a store that
// mixes two saves can't pass for one.
inline void FillGeneration(AppSettings& settings, std::uint32_t g) {
  const auto text = [](std::string s) { return std::u16string(s.begin(), s.end()); };
  settings.DeciSize = static_cast<std::uint16_t>(g % 5);
  settings.Category = static_cast<std::uint16_t>(g % kCategoryCount);
  settings.FSize = static_cast<std::uint16_t>(g);
  settings.BoldFont = g % 2 == 1;
  settings.GroupDigits = g / 2 % 2 == 1;
  for (int n = 0; n < kCategoryCount; ++n) settings.Selection[n] = g + (std::uint32_t{1} << 24) * n;
  AssignText(settings.EuroSel, text("E" + std::to_string(g)));
  AssignText(settings.MoneySel, text("M" + std::to_string(g)));
  for (int n = 0; n < 4; ++n) {
    AssignText(settings.FactorTexts[n], text(std::to_string(g) + "." + std::to_string(n)));
  }
}

inline std::uint32_t GenerationOf(const AppSettings& settings) {
  return settings.Selection[0];
}

// True when `settings` holds every value of one save and nothing of another.
inline bool IsWholeGeneration(const AppSettings& settings) {
  AppSettings expected;
  FillGeneration(expected, GenerationOf(settings));
  return settings.DeciSize == expected.DeciSize && settings.Category == expected.Category &&
         settings.FSize == expected.FSize && settings.BoldFont == expected.BoldFont &&
         settings.GroupDigits == expected.GroupDigits && settings.Selection == expected.Selection &&
         settings.EuroSel == expected.EuroSel && settings.MoneySel == expected.MoneySel &&
         settings.FactorTexts == expected.FactorTexts;
}

}  // namespace velmora::kill_test
