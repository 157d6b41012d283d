#include "resources/menu_bars.h"

#include <array>

namespace velmora {

namespace {

constexpr std::uint16_t kNone = 0xFFFE;
constexpr std::uint16_t kNoPopup = 0xFFFF;

struct MenuBarData {
  int id;
  std::span<const std::uint16_t> words;
};

// menu, keys, then per key: image, command, state, style, string, 0, pop-up
constexpr std::array<std::uint16_t, 9> kBar59137 = {0, 1, kNone, 59280, 4, 16, 59280, 0, kNoPopup};
constexpr std::array<std::uint16_t, 16> kBar59139 = {
    0, 2, kNone, 59280, 4, 16, 59280, 0, kNoPopup, kNone, 59281, 4, 16, 59281, 0, kNoPopup};
constexpr std::array<std::uint16_t, 16> kBar59394 = {
    128, 2, kNone, 40040, 4, 16, 59283, 0, kNoPopup, kNone, 59282, 4, 24, 59282, 0, 0};
constexpr std::array<std::uint16_t, 16> kBar107 = {
    107, 2, kNone, 59280, 4, 16, 59280, 0, kNoPopup, kNone, 59282, 4, 24, 59282, 0, 0};
constexpr std::array<std::uint16_t, 16> kBar108 = {
    108, 2, kNone, 59280, 4, 16, 59280, 0, kNoPopup, kNone, 59282, 4, 24, 59282, 0, 0};
constexpr std::array<std::uint16_t, 16> kBar109 = {
    0, 2, kNone, 59280, 4, 16, 59280, 0, kNoPopup, kNone, 1049, 4, 16, 40009, 0, kNoPopup};
constexpr std::array<std::uint16_t, 16> kBar116 = {
    116, 2, kNone, 59280, 4, 16, 59280, 0, kNoPopup, kNone, 59282, 4, 24, 59282, 0, 0};
constexpr std::array<std::uint16_t, 16> kBar120 = {
    0, 2, kNone, 59280, 4, 16, 59280, 0, kNoPopup, kNone, 114, 4, 16, 40090, 0, kNoPopup};

constexpr std::array<MenuBarData, 8> kMenuBars = {{
    {59137, kBar59137},
    {59139, kBar59139},
    {59394, kBar59394},
    {107, kBar107},
    {108, kBar108},
    {109, kBar109},
    {116, kBar116},
    {120, kBar120},
}};

constexpr std::size_t kWordsPerKey = 7;

}  // namespace

std::span<const std::uint16_t> MenuBarResource(int id) {
  for (const MenuBarData& bar : kMenuBars) {
    if (bar.id == id) return bar.words;
  }
  return {};
}

std::optional<MenuBarSpec> DecodeMenuBar(std::span<const std::uint16_t> words) {
  if (words.size() < 2) return std::nullopt;
  const std::size_t count = words[1];
  if (words.size() < 2 + count * kWordsPerKey) return std::nullopt;
  MenuBarSpec bar;
  bar.menuId = words[0];
  for (std::size_t k = 0; k < count; ++k) {
    const auto key = words.subspan(2 + k * kWordsPerKey, kWordsPerKey);
    bar.keys.push_back({key[0], key[1], key[2], key[3], key[4], key[6]});
  }
  return bar;
}

}  // namespace velmora
