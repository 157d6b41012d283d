#include "settings/app_settings.h"

#include <algorithm>
#include <string>

#include "settings/registry.h"
#include "settings/settings_keys.h"

namespace velmora {
namespace {

constexpr std::u16string_view kDefaultEuroSel = u"EURDEMFRFITLNLG";
constexpr std::u16string_view kDefaultMoneySel = u"USDCADHKDEURCNY";
constexpr std::u16string_view kDefaultFactorText = u"1.0";

// "C0", "C1", ...
std::u16string IndexedName(int n) {
  std::u16string name = u"C";
  for (const char digit : std::to_string(n)) name.push_back(static_cast<char16_t>(digit));
  return name;
}

void ReadSettingText(const RegistryKey& key, std::u16string_view name, SettingText& text,
                     std::u16string_view fallback) {
  if (key.ReadText(name, text) != kRegSuccess) {
    AssignText(text, fallback);
    return;
  }
  // A full 32-byte value may lack its terminator; the record always keeps one.
  text.back() = u'\0';
}

}  // namespace

std::u16string_view TextOf(const SettingText& text) {
  const auto end = std::find(text.begin(), text.end(), u'\0');
  return std::u16string_view(text.data(), static_cast<std::size_t>(end - text.begin()));
}

void AssignText(SettingText& text, std::u16string_view value) {
  text.fill(u'\0');
  const std::size_t count = std::min(value.size(), text.size() - 1);
  std::copy_n(value.begin(), count, text.begin());
}

void AppSettings::Load() {
  if (store == nullptr) return;
  RegistryKey key(*store);
  if (key.Create(kCurrentUserKey, kSettingsKey) != kRegSuccess) return;
  BoldFont = key.ReadNumber(u"BoldFont", BoldFont ? 1 : 0) == 1;
  FSize = static_cast<std::uint16_t>(key.ReadNumber(u"FSize", 1));
  Category = static_cast<std::uint16_t>(key.ReadNumber(u"Category", 0));
  DeciSize = static_cast<std::uint16_t>(key.ReadNumber(u"DeciSize", DeciSize));
  GroupDigits = key.ReadNumber(u"GroupDigits", GroupDigits ? 1 : 0) == 1;
  ReadSettingText(key, u"EuroSel", EuroSel, kDefaultEuroSel);
  key.Close();

  if (key.Open(kCurrentUserKey, kSelectionKey) != kRegSuccess) {
    Selection.fill(0);
  } else {
    for (int n = 0; n < kCategoryCount; ++n) Selection[n] = key.ReadNumber(IndexedName(n), 0);
    key.Close();
  }

  if (key.Create(kCurrentUserKey, kMoneyKey) == kRegSuccess) {
    ReadSettingText(key, u"MoneySel", MoneySel, kDefaultMoneySel);
    for (int n = 0; n < static_cast<int>(FactorTexts.size()); ++n) {
      ReadSettingText(key, IndexedName(n), FactorTexts[n], kDefaultFactorText);
    }
    key.Close();
  }
}

void AppSettings::Save() const {
  if (store == nullptr) return;
  // One save is one replacement of the store, so a crash never mixes values of two saves.
  const RegistryUpdate update(*store);
  RegistryKey key(*store);
  if (key.Create(kCurrentUserKey, kSettingsKey) != kRegSuccess) return;
  key.WriteNumber(u"BoldFont", BoldFont ? 1 : 0);
  key.WriteNumber(u"FSize", FSize);
  key.WriteNumber(u"Category", Category);
  key.WriteNumber(u"DeciSize", DeciSize);
  key.WriteNumber(u"GroupDigits", GroupDigits ? 1 : 0);
  key.WriteText(u"EuroSel", EuroSel);
  key.Close();

  if (key.Create(kCurrentUserKey, kSelectionKey) != kRegSuccess) return;
  for (int n = 0; n < kCategoryCount; ++n) key.WriteNumber(IndexedName(n), Selection[n]);
  key.Close();

  if (key.Create(kCurrentUserKey, kMoneyKey) == kRegSuccess) {
    key.WriteText(u"MoneySel", MoneySel);
    for (int n = 0; n < static_cast<int>(FactorTexts.size()); ++n) {
      key.WriteText(IndexedName(n), FactorTexts[n]);
    }
    key.Close();
  }
}

}  // namespace velmora
