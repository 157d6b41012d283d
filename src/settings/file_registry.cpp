#include "settings/file_registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/file_descriptor.h"

namespace velmora {
namespace {

// Bounds what a damaged line can make us allocate.
constexpr std::size_t kMaxValueBytes = 1 << 20;

constexpr std::string_view kHexDigits = "0123456789abcdef";

// The bytes of the store, or none when it is no regular file (a FIFO, a device, a folder), is
// larger than any store or can't be opened. Opened without blocking, so a FIFO can't hang us.
std::optional<std::string> ReadStoreBytes(const std::filesystem::path& file) {
  const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<std::uintmax_t>(info.st_size) > kMaxRegistryFileBytes) {
    return std::nullopt;
  }
  std::string content;
  std::array<char, 8192> chunk;
  for (;;) {
    const ssize_t n = ::read(fd.get(), chunk.data(), chunk.size());
    if (n < 0 && errno == EINTR) continue;
    // After an I/O error, what came before it still counts.
    if (n <= 0) break;
    content.append(chunk.data(), static_cast<std::size_t>(n));
    // The file grew while it was read.
    if (content.size() > kMaxRegistryFileBytes) return std::nullopt;
  }
  return content;
}

std::u16string Folded(std::u16string_view text) {
  std::u16string folded(text);
  for (char16_t& c : folded) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return folded;
}

bool IsPrintableAscii(char16_t c) {
  return c >= 0x20 && c <= 0x7E;
}

void AppendHex(std::string& out, unsigned value, int digits) {
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
    out += kHexDigits[(value >> shift) & 0xF];
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads exactly `digits` hex digits from the front of `in`.
std::optional<unsigned> TakeHex(std::string_view& in, int digits) {
  if (in.size() < static_cast<std::size_t>(digits)) return std::nullopt;
  unsigned value = 0;
  for (int i = 0; i < digits; ++i) {
    const int digit = HexValue(in[i]);
    if (digit < 0) return std::nullopt;
    value = (value << 4) | static_cast<unsigned>(digit);
  }
  in.remove_prefix(digits);
  return value;
}

std::optional<std::size_t> TakeDecimal(std::string_view& in) {
  std::size_t value = 0;
  std::size_t used = 0;
  while (used < in.size() && in[used] >= '0' && in[used] <= '9') {
    value = value * 10 + static_cast<std::size_t>(in[used] - '0');
    if (value > kMaxValueBytes) return std::nullopt;
    ++used;
  }
  if (used == 0) return std::nullopt;
  in.remove_prefix(used);
  return value;
}

bool TakePrefix(std::string_view& in, std::string_view prefix) {
  if (!in.starts_with(prefix)) return false;
  in.remove_prefix(prefix.size());
  return true;
}

void AppendQuoted(std::string& out, std::u16string_view text) {
  out += '"';
  for (const char16_t c : text) {
    if (c == u'\\' || c == u'"') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == 0) {
      out += "\\0";
    } else if (IsPrintableAscii(c)) {
      out += static_cast<char>(c);
    } else {
      out += "\\u";
      AppendHex(out, c, 4);
    }
  }
  out += '"';
}

std::optional<std::u16string> TakeQuoted(std::string_view& in) {
  if (!TakePrefix(in, "\"")) return std::nullopt;
  std::u16string text;
  while (!in.empty()) {
    const char c = in.front();
    in.remove_prefix(1);
    if (c == '"') return text;
    if (c != '\\') {
      text.push_back(static_cast<char16_t>(c));
      continue;
    }
    if (in.empty()) return std::nullopt;
    const char escaped = in.front();
    in.remove_prefix(1);
    if (escaped == '\\' || escaped == '"') {
      text.push_back(static_cast<char16_t>(escaped));
    } else if (escaped == '0') {
      text.push_back(u'\0');
    } else if (escaped == 'u') {
      const auto unit = TakeHex(in, 4);
      if (!unit) return std::nullopt;
      text.push_back(static_cast<char16_t>(*unit));
    } else {
      return std::nullopt;
    }
  }
  return std::nullopt;  // cut off before the closing quote
}

void AppendKeyPath(std::string& out, std::u16string_view path) {
  for (const char16_t c : path) {
    if (IsPrintableAscii(c) && c != u'%' && c != u']') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      AppendHex(out, c, 4);
    }
  }
}

std::optional<std::u16string> ParseKeyPath(std::string_view in) {
  std::u16string path;
  while (!in.empty()) {
    const char c = in.front();
    in.remove_prefix(1);
    if (c == ']') return std::nullopt;
    if (c != '%') {
      path.push_back(static_cast<char16_t>(c));
      continue;
    }
    const auto unit = TakeHex(in, 4);
    if (!unit) return std::nullopt;
    path.push_back(static_cast<char16_t>(*unit));
  }
  return path;
}

// A key path is valid when none of its parts is empty and it is at most kMaxKeyDepth deep.
bool ValidPath(std::u16string_view path) {
  if (path.empty()) return true;
  if (path.front() == u'\\' || path.back() == u'\\') return false;
  if (std::ranges::count(path, u'\\') >= kMaxKeyDepth) return false;
  return path.find(u"\\\\") == std::u16string_view::npos;
}

std::vector<std::byte> LittleEndianUnits(std::u16string_view units, std::size_t size) {
  std::vector<std::byte> bytes(size);
  for (std::size_t i = 0; i < units.size(); ++i) {
    bytes[2 * i] = static_cast<std::byte>(units[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<std::byte>(units[i] >> 8);
  }
  return bytes;
}

struct ParsedValue {
  std::u16string name;
  RegType type;
  std::vector<std::byte> data;
};

std::optional<ParsedValue> ParseValueLine(std::string_view in) {
  auto name = TakeQuoted(in);
  if (!name || !TakePrefix(in, "=")) return std::nullopt;
  ParsedValue value{std::move(*name), RegType::kDword, {}};
  if (TakePrefix(in, "dword:")) {
    const auto number = TakeHex(in, 8);
    if (!number) return std::nullopt;
    for (int i = 0; i < 4; ++i)
      value.data.push_back(static_cast<std::byte>((*number >> (8 * i)) & 0xFF));
  } else if (TakePrefix(in, "sz:")) {
    const auto size = TakeDecimal(in);
    if (!size || *size % 2 != 0 || !TakePrefix(in, ":")) return std::nullopt;
    const auto text = TakeQuoted(in);
    if (!text || text->size() * 2 > *size) return std::nullopt;
    value.type = RegType::kString;
    value.data = LittleEndianUnits(*text, *size);
  } else if (TakePrefix(in, "hex(")) {
    const auto type = TakeDecimal(in);
    if (!type || !TakePrefix(in, "):")) return std::nullopt;
    const auto size = TakeDecimal(in);
    if (!size || !TakePrefix(in, ":")) return std::nullopt;
    value.type = static_cast<RegType>(*type);
    for (std::size_t i = 0; i < *size; ++i) {
      if (i > 0 && !TakePrefix(in, ",")) return std::nullopt;
      const auto byte = TakeHex(in, 2);
      if (!byte) return std::nullopt;
      value.data.push_back(static_cast<std::byte>(*byte));
    }
  } else {
    return std::nullopt;
  }
  if (!in.empty()) return std::nullopt;
  return value;
}

void AppendValueLine(std::string& out, std::u16string_view name, RegType type,
                     const std::vector<std::byte>& data) {
  AppendQuoted(out, name);
  out += '=';
  if (type == RegType::kDword && data.size() == 4) {
    unsigned number = 0;
    for (int i = 0; i < 4; ++i) number |= std::to_integer<unsigned>(data[i]) << (8 * i);
    out += "dword:";
    AppendHex(out, number, 8);
  } else if (type == RegType::kString && data.size() % 2 == 0) {
    std::u16string units;
    for (std::size_t i = 0; i < data.size(); i += 2) {
      units.push_back(static_cast<char16_t>(std::to_integer<unsigned>(data[i]) |
                                            std::to_integer<unsigned>(data[i + 1]) << 8));
    }
    // The zeros that pad the text to its length are implied by the length.
    while (!units.empty() && units.back() == u'\0') units.pop_back();
    out += "sz:" + std::to_string(data.size()) + ":";
    AppendQuoted(out, units);
  } else {
    out += "hex(" + std::to_string(static_cast<std::uint32_t>(type)) + "):";
    out += std::to_string(data.size()) + ":";
    for (std::size_t i = 0; i < data.size(); ++i) {
      if (i > 0) out += ',';
      AppendHex(out, std::to_integer<unsigned>(data[i]), 2);
    }
  }
  out += '\n';
}

// More links than this in a row make a loop.
constexpr int kMaxLinkHops = 40;

// The file that a save replaces: the store itself, or the end of its chain of symbolic links, so
// that a link stays a link. None for a chain that never ends.
std::optional<std::filesystem::path> ReplacedFile(const std::filesystem::path& file) {
  std::filesystem::path path = file;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return path;
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    if (error) return std::nullopt;
    path = path.parent_path() / target;  // an absolute target replaces the whole path
  }
  return std::nullopt;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// What mkstemp makes of "<file>.XXXXXX".
bool IsTemporaryOf(const std::filesystem::path& file, std::string_view name) {
  const std::string stem = file.filename().string() + ".";
  constexpr std::size_t kRandomPart = 6;
  if (name.size() != stem.size() + kRandomPart || !name.starts_with(stem)) return false;
  return std::all_of(
      name.begin() + static_cast<std::ptrdiff_t>(stem.size()), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      });
}

// Temporaries that a save killed before its rename left beside `file`.
void RemoveTemporariesOf(const std::filesystem::path& file) {
  std::error_code error;
  std::vector<std::filesystem::path> stale;
  for (std::filesystem::directory_iterator it(FolderOf(file), error), end; !error && it != end;
       it.increment(error)) {
    std::error_code type_error;
    if (IsTemporaryOf(file, it->path().filename().string()) &&
        it->symlink_status(type_error).type() == std::filesystem::file_type::regular) {
      stale.push_back(it->path());
    }
  }
  for (const auto& path : stale) std::filesystem::remove(path, error);
}

std::error_code LastError() {
  return {errno, std::generic_category()};
}

// Why the file in the store's place is not replaced: a FIFO, a device, a folder or a file too
// large to be a store is left as it is, as it was not read either. None for a store.
std::error_code RefusedPlace(const struct stat& old) {
  if (S_ISDIR(old.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  if (!S_ISREG(old.st_mode)) return std::make_error_code(std::errc::operation_not_supported);
  if (static_cast<std::uintmax_t>(old.st_size) > kMaxRegistryFileBytes) {
    return std::make_error_code(std::errc::file_too_large);
  }
  return {};
}

// Writes `content` beside the file a save replaces and renames it over, so the old file stays
// whole on any failure. Returns why it failed; none on success.
std::error_code WriteAtomically(const std::filesystem::path& file, const std::string& content) {
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  const auto target = ReplacedFile(file);
  if (!target) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
  // A store that is replaced keeps its mode.
  struct stat old {};
  const bool replaces = ::lstat(target->c_str(), &old) == 0;
  if (replaces) {
    if (const std::error_code refused = RefusedPlace(old)) return refused;
  }
  std::string temp = (target->native() + ".XXXXXX");
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return LastError();
  if (replaces && ::fchmod(fd, old.st_mode & 07777) != 0) error = LastError();
  for (std::size_t done = 0; !error && done < content.size();) {
    const ssize_t written = ::write(fd, content.data() + done, content.size() - done);
    if (written > 0) {
      done += static_cast<std::size_t>(written);
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else {
      error = written < 0 ? LastError() : std::make_error_code(std::errc::io_error);
    }
  }
  if (::fsync(fd) != 0 && !error) error = LastError();
  if (::close(fd) != 0 && !error) error = LastError();
  if (!error && std::rename(temp.c_str(), target->c_str()) != 0) error = LastError();
  if (error) {
    ::unlink(temp.c_str());
    return error;
  }
  // Makes the rename itself durable; a failure here leaves a complete file either way.
  const int dir = ::open(FolderOf(*target).c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

}  // namespace

FileRegistry::FileRegistry(std::filesystem::path file) : file_(std::move(file)) {
  keys_.emplace(std::u16string(), Key{});
  if (!file_.empty()) {
    // Beside the store, and beside a linked store's target, where saves write them.
    RemoveTemporariesOf(file_);
    if (const auto target = ReplacedFile(file_); target && *target != file_) {
      RemoveTemporariesOf(*target);
    }
  }
  ReadFile();
}

FileRegistry::~FileRegistry() {
  // Whoever hears of failures may be gone by now.
  if (dirty_) Write();
}

void FileRegistry::ReadFile() {
  if (file_.empty()) return;
  const auto content = ReadStoreBytes(file_);
  if (!content) return;
  Key* current = nullptr;
  std::string_view rest = *content;
  for (std::size_t number = 1; !rest.empty(); ++number) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
      line.remove_suffix(1);
    }
    if (line.empty() || line.front() == ';') continue;
    if (!std::all_of(line.begin(), line.end(), [](char c) { return c >= 0x20 && c <= 0x7E; })) {
      continue;  // the writer only ever writes printable ASCII
    }
    if (line.front() == '[') {
      // Values after a key line that cannot be read have no key to go to.
      current = nullptr;
      if (line.back() != ']') continue;
      const auto path = ParseKeyPath(line.substr(1, line.size() - 2));
      if (path && path->empty()) current = &keys_.at(std::u16string());
      if (path && !path->empty() && ValidPath(*path)) current = EnsureKey(*path);
      // Every level of a key is a key line of its own when written: a deep key would grow the
      // file past what is read.
      if (path && std::ranges::count(*path, u'\\') >= kMaxKeyDepth) deepKeyLines_.push_back(number);
      continue;
    }
    if (current == nullptr || line.front() != '"') continue;
    auto value = ParseValueLine(line);
    if (!value) continue;
    const std::u16string folded = Folded(value->name);
    auto existing = std::find_if(current->values.begin(), current->values.end(),
                                 [&](const Value& v) { return Folded(v.name) == folded; });
    if (existing != current->values.end()) {
      existing->type = value->type;
      existing->data = std::move(value->data);
    } else {
      current->values.push_back({std::move(value->name), value->type, std::move(value->data)});
    }
  }
  // Reading never counts as a change, even though parents of a key are added.
  dirty_ = false;
}

std::string FileRegistry::Serialize() const {
  std::string out = "; Velmora Standard settings store\n";
  for (const auto& [folded, key] : keys_) {
    if (folded.empty() && key.values.empty()) continue;
    out += '[';
    AppendKeyPath(out, key.path);
    out += "]\n";
    for (const Value& value : key.values) AppendValueLine(out, value.name, value.type, value.data);
  }
  return out;
}

std::error_code FileRegistry::Write() {
  if (!dirty_) return {};
  if (file_.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
  const std::string content = Serialize();
  // Never a file the store would not read.
  if (content.size() > kMaxRegistryFileBytes)
    return std::make_error_code(std::errc::file_too_large);
  const std::error_code error = WriteAtomically(file_, content);
  if (!error) dirty_ = false;
  return error;
}

bool FileRegistry::Flush() {
  const std::error_code error = Write();
  // A store kept in memory has no file to fail on.
  if (error && onWriteFailed && !file_.empty()) onWriteFailed(error);
  return !error;
}

bool FileRegistry::ResolvePath(RegKeyHandle parent, std::u16string_view path,
                               std::u16string& display, std::u16string& folded) const {
  if (!ValidPath(path)) return false;
  std::u16string base;
  if (parent != kCurrentUserKey) {
    const auto handle = handles_.find(parent);
    if (handle == handles_.end()) return false;
    base = keys_.at(handle->second).path;
  }
  display = base;
  if (!base.empty() && !path.empty()) display += u'\\';
  display += path;
  folded = Folded(display);
  return true;
}

FileRegistry::Key* FileRegistry::EnsureKey(const std::u16string& display) {
  Key* key = nullptr;
  std::size_t end = 0;
  while (end != std::u16string::npos) {
    end = display.find(u'\\', end + 1);
    const std::u16string prefix = display.substr(0, end);
    auto [it, inserted] = keys_.try_emplace(Folded(prefix), Key{prefix, {}});
    if (inserted) dirty_ = true;
    key = &it->second;
  }
  return key;
}

FileRegistry::Key* FileRegistry::KeyOf(RegKeyHandle handle) {
  if (handle == kCurrentUserKey) return &keys_.at(std::u16string());
  const auto found = handles_.find(handle);
  return found == handles_.end() ? nullptr : &keys_.at(found->second);
}

RegKeyHandle FileRegistry::NewHandle(const std::u16string& folded) {
  const RegKeyHandle handle = next_handle_++;
  handles_.emplace(handle, folded);
  return handle;
}

RegStatus FileRegistry::CreateKey(RegKeyHandle parent, std::u16string_view path,
                                  RegKeyHandle& key) {
  std::u16string display;
  std::u16string folded;
  if (parent != kCurrentUserKey && !handles_.contains(parent)) return kRegInvalidHandle;
  if (!ResolvePath(parent, path, display, folded)) return kRegInvalidParameter;
  if (!display.empty()) EnsureKey(display);
  key = NewHandle(folded);
  return kRegSuccess;
}

RegStatus FileRegistry::OpenKey(RegKeyHandle parent, std::u16string_view path, RegKeyHandle& key) {
  std::u16string display;
  std::u16string folded;
  if (parent != kCurrentUserKey && !handles_.contains(parent)) return kRegInvalidHandle;
  if (!ResolvePath(parent, path, display, folded)) return kRegInvalidParameter;
  if (!keys_.contains(folded)) return kRegNotFound;
  key = NewHandle(folded);
  return kRegSuccess;
}

RegStatus FileRegistry::CloseKey(RegKeyHandle key) {
  if (handles_.erase(key) == 0) return kRegInvalidHandle;
  if (updates_ == 0) Flush();
  return kRegSuccess;
}

void FileRegistry::BeginUpdate() {
  ++updates_;
}

void FileRegistry::EndUpdate() {
  if (updates_ > 0 && --updates_ == 0) Flush();
}

RegStatus FileRegistry::QueryValue(RegKeyHandle key, std::u16string_view name, RegType& type,
                                   std::span<std::byte> data, std::size_t& size) {
  const Key* owner = KeyOf(key);
  if (owner == nullptr) return kRegInvalidHandle;
  const std::u16string folded = Folded(name);
  const auto value = std::find_if(owner->values.begin(), owner->values.end(),
                                  [&](const Value& v) { return Folded(v.name) == folded; });
  if (value == owner->values.end()) return kRegNotFound;
  type = value->type;
  size = value->data.size();
  if (value->data.size() > data.size()) return kRegMoreData;
  std::copy(value->data.begin(), value->data.end(), data.begin());
  return kRegSuccess;
}

RegStatus FileRegistry::SetValue(RegKeyHandle key, std::u16string_view name, RegType type,
                                 std::span<const std::byte> data) {
  Key* owner = KeyOf(key);
  if (owner == nullptr) return kRegInvalidHandle;
  // Larger than a line of the file may hold when read.
  if (data.size() > kMaxValueBytes) return kRegInvalidParameter;
  const std::u16string folded = Folded(name);
  auto value = std::find_if(owner->values.begin(), owner->values.end(),
                            [&](const Value& v) { return Folded(v.name) == folded; });
  if (value == owner->values.end()) {
    owner->values.push_back({std::u16string(name), type, {data.begin(), data.end()}});
    dirty_ = true;
  } else if (value->type != type || !std::ranges::equal(value->data, data)) {
    value->type = type;
    value->data.assign(data.begin(), data.end());
    dirty_ = true;
  }
  return kRegSuccess;
}

std::filesystem::path DefaultRegistryPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path folder;
  if (config != nullptr && *config != '\0' && std::filesystem::path(config).is_absolute()) {
    folder = config;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0' || !std::filesystem::path(home).is_absolute()) return {};
    folder = std::filesystem::path(home) / ".config";
  }
  return folder / "VelmoraStd" / "registry";
}

}  // namespace velmora
