#include "settings/string_setting.h"

#include <array>
#include <cstring>

#include "settings/registry.h"
#include "settings/settings_keys.h"

namespace velmora {

namespace {

// Far above any program name or address a user stores.
constexpr std::size_t kMaxSettingBytes = 4096;

}  // namespace

std::u16string ReadStringSetting(Registry* store, std::u16string_view name) {
  if (!store) return {};
  RegistryKey key(*store);
  if (key.Open(kCurrentUserKey, kSettingsKey) != kRegSuccess) return {};
  std::array<std::byte, kMaxSettingBytes> data{};
  std::size_t size = 0;
  RegType type{};
  if (store->QueryValue(key.handle(), name, type, data, size) != kRegSuccess ||
      type != RegType::kString) {
    return {};
  }
  std::u16string text(std::min(size, data.size()) / 2, u'\0');
  std::memcpy(text.data(), data.data(), text.size() * 2);
  text.resize(std::min(text.size(), text.find(u'\0')));
  return text;
}

}  // namespace velmora
