#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace velmora {

// Status of a store operation: 0 is success, anything else one of the registry's error codes.
using RegStatus = std::int32_t;
inline constexpr RegStatus kRegSuccess = 0;
inline constexpr RegStatus kRegNotFound = 2;
inline constexpr RegStatus kRegInvalidHandle = 6;
inline constexpr RegStatus kRegInvalidParameter = 87;
inline constexpr RegStatus kRegMoreData = 234;

// The registry's value types, with their registry numbers.
enum class RegType : std::uint32_t { kString = 1, kBinary = 3, kDword = 4 };

using RegKeyHandle = std::uint32_t;
// The current user's root; every other handle comes from CreateKey or OpenKey.
inline constexpr RegKeyHandle kCurrentUserKey = 0x80000001u;

// A hierarchical store of typed values with the registry's semantics. Key paths are relative to
// `parent` and separate their parts with backslashes (u"Software\\VelmoraStd"); key and value
// names compare without regard to ASCII case.
class Registry {
 public:
  virtual ~Registry() = default;

  // Opens `path`, creating it and any missing parents first.
  virtual RegStatus CreateKey(RegKeyHandle parent, std::u16string_view path, RegKeyHandle& key) = 0;
  // Opens `path` only when it exists.
  virtual RegStatus OpenKey(RegKeyHandle parent, std::u16string_view path, RegKeyHandle& key) = 0;
  virtual RegStatus CloseKey(RegKeyHandle key) = 0;

  // Copies the value's bytes into `data` and sets `size` to their count and `type` to the
  // stored type. A value larger than `data` gives kRegMoreData with `size` set to its length.
  virtual RegStatus QueryValue(RegKeyHandle key, std::u16string_view name, RegType& type,
                               std::span<std::byte> data, std::size_t& size) = 0;
  virtual RegStatus SetValue(RegKeyHandle key, std::u16string_view name, RegType type,
                             std::span<const std::byte> data) = 0;

  // The changes made between these two calls belong together: a store that writes changes out
  // writes them all at once at the end, never some of them. Calls may nest.
  virtual void BeginUpdate() {}
  virtual void EndUpdate() {}
};

// Holds one update of a store open for its lifetime.
class RegistryUpdate {
 public:
  explicit RegistryUpdate(Registry& registry) : registry_(registry) { registry_.BeginUpdate(); }
  ~RegistryUpdate() { registry_.EndUpdate(); }
  RegistryUpdate(const RegistryUpdate&) = delete;
  RegistryUpdate& operator=(const RegistryUpdate&) = delete;

 private:
  Registry& registry_;
};

// The owner of one open key; closes it on every path.
class RegistryKey {
 public:
  explicit RegistryKey(Registry& registry) : registry_(registry) {}
  ~RegistryKey() { Close(); }
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;

  RegStatus Create(RegKeyHandle parent, std::u16string_view path);
  RegStatus Open(RegKeyHandle parent, std::u16string_view path);
  void Close();

  bool is_open() const { return open_; }
  RegKeyHandle handle() const { return handle_; }

  // The stored type is not checked; a value of up to 4 bytes reads as a little-endian number.
  std::uint32_t ReadNumber(std::u16string_view name, std::uint32_t fallback) const;
  // Zero-fills `buffer` first, so a failed or short read leaves zeros behind.
  RegStatus ReadText(std::u16string_view name, std::span<char16_t> buffer) const;
  RegStatus WriteNumber(std::u16string_view name, std::uint32_t value);
  // Writes all of `text`, zeros included: its byte count is the value's length.
  RegStatus WriteText(std::u16string_view name, std::span<const char16_t> text);

 private:
  using KeyCall = RegStatus (Registry::*)(RegKeyHandle, std::u16string_view, RegKeyHandle&);
  // Closes the held key, then holds the one `call` gives, if any.
  RegStatus Take(KeyCall call, RegKeyHandle parent, std::u16string_view path);

  Registry& registry_;
  RegKeyHandle handle_ = 0;
  bool open_ = false;
};

}  // namespace velmora
