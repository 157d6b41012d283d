#include "settings/registry.h"

#include <algorithm>
#include <array>
#include <vector>

namespace velmora {

RegStatus RegistryKey::Take(KeyCall call, RegKeyHandle parent, std::u16string_view path) {
  Close();
  RegKeyHandle key = 0;
  const RegStatus status = (registry_.*call)(parent, path, key);
  if (status == kRegSuccess) {
    handle_ = key;
    open_ = true;
  }
  return status;
}

RegStatus RegistryKey::Create(RegKeyHandle parent, std::u16string_view path) {
  return Take(&Registry::CreateKey, parent, path);
}

RegStatus RegistryKey::Open(RegKeyHandle parent, std::u16string_view path) {
  return Take(&Registry::OpenKey, parent, path);
}

void RegistryKey::Close() {
  if (!open_) return;
  registry_.CloseKey(handle_);
  open_ = false;
  handle_ = 0;
}

std::uint32_t RegistryKey::ReadNumber(std::u16string_view name, std::uint32_t fallback) const {
  if (!open_) return fallback;
  std::array<std::byte, 4> bytes{};
  RegType type = RegType::kDword;
  std::size_t size = bytes.size();
  if (registry_.QueryValue(handle_, name, type, bytes, size) != kRegSuccess) return fallback;
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    value |= std::to_integer<std::uint32_t>(bytes[i]) << (8 * i);
  }
  return value;
}

RegStatus RegistryKey::ReadText(std::u16string_view name, std::span<char16_t> buffer) const {
  std::fill(buffer.begin(), buffer.end(), u'\0');
  if (!open_) return kRegInvalidHandle;
  std::vector<std::byte> bytes(buffer.size_bytes());
  RegType type = RegType::kString;
  std::size_t size = bytes.size();
  const RegStatus status = registry_.QueryValue(handle_, name, type, bytes, size);
  if (status != kRegSuccess) return status;
  // Stored strings are UTF-16 little-endian whatever the machine's byte order.
  for (std::size_t i = 0; i < size; ++i) {
    buffer[i / 2] |= static_cast<char16_t>(std::to_integer<unsigned>(bytes[i]) << (8 * (i % 2)));
  }
  return kRegSuccess;
}

RegStatus RegistryKey::WriteNumber(std::u16string_view name, std::uint32_t value) {
  if (!open_) return kRegInvalidHandle;
  std::array<std::byte, 4> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<std::byte>((value >> (8 * i)) & 0xFF);
  }
  return registry_.SetValue(handle_, name, RegType::kDword, bytes);
}

RegStatus RegistryKey::WriteText(std::u16string_view name, std::span<const char16_t> text) {
  if (!open_) return kRegInvalidHandle;
  std::vector<std::byte> bytes;
  bytes.reserve(text.size_bytes());
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<std::byte>(unit & 0xFF));
    bytes.push_back(static_cast<std::byte>(unit >> 8));
  }
  return registry_.SetValue(handle_, name, RegType::kString, bytes);
}

}  // namespace velmora
