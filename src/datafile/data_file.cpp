#include "datafile/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>
#include <system_error>

#include "engine/char_class.h"
#include "engine/code_page.h"
#include "engine/file_descriptor.h"

namespace velmora {

namespace {

constexpr std::size_t kLongLine = 128;
constexpr std::size_t kShortLine = 3;

char16_t CodeUnitAt(const char* bytes, std::size_t index) {
  const auto lo = static_cast<unsigned char>(bytes[2 * index]);
  const auto hi = static_cast<unsigned char>(bytes[2 * index + 1]);
  return static_cast<char16_t>(lo | (hi << 8));
}

struct ContentStart {
  std::size_t offset;
  bool utf16;
};

// Where the text of a file's bytes begins, or none when there is none to read.
std::optional<ContentStart> FindContent(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
    // A lone odd byte after the mark is no character either.
    if (bytes.size() < 4 || (bytes[2] == 0 && bytes[3] == 0)) return std::nullopt;
    return ContentStart{2, true};
  }
  return ContentStart{0, false};
}

std::optional<std::u16string> DecodeContent(std::string_view content, bool utf16) {
  try {
    if (utf16) {
      const std::size_t length = content.size() / 2;
      std::u16string text(length, u'\0');
      if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(text.data(), content.data(), length * 2);
      } else {
        for (std::size_t i = 0; i < length; ++i) text[i] = CodeUnitAt(content.data(), i);
      }
      text.resize(std::min(text.find(u'\0'), length));
      return text;
    }
    return DecodeSystemCodePage(content.substr(0, content.find('\0')));
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

// The file at `path` opened for reading, with its size in `size`, when it is a regular file of 1
// to kMaxDataFileBytes bytes; -1 otherwise. Non-blocking so that a FIFO in the file's place can't
// hang the reader.
int OpenDataFile(const std::filesystem::path& path, std::size_t& size) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0 ||
      static_cast<std::uintmax_t>(info.st_size) > kMaxDataFileBytes) {
    ::close(fd);
    return -1;
  }
  size = static_cast<std::size_t>(info.st_size);
  return fd;
}

// Up to `count` bytes of `fd` into `to`, fewer at its end; none on a read error.
std::optional<std::size_t> ReadUpTo(int fd, char* to, std::size_t count) {
  std::size_t got = 0;
  while (got < count) {
    const ssize_t n = ::read(fd, to + got, count - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

class RedrawOff {
 public:
  explicit RedrawOff(ListViewSink& list) : list_(list) { list_.SetRedraw(false); }
  RedrawOff(const RedrawOff&) = delete;
  RedrawOff& operator=(const RedrawOff&) = delete;
  ~RedrawOff() { list_.SetRedraw(true); }

 private:
  ListViewSink& list_;
};

}  // namespace

const char* RefDataFile::Open(const std::filesystem::path& path) {
  Close();
  std::size_t expected = 0;
  const FileDescriptor fd(OpenDataFile(path, expected));
  if (fd.get() < 0) return nullptr;
  // Read into code units, so that a UTF-16 text is used where it lies.
  std::unique_ptr<char16_t[]> data(new (std::nothrow) char16_t[(expected + 1) / 2]);
  if (!data) return nullptr;
  char* const bytes = reinterpret_cast<char*>(data.get());
  const auto got = ReadUpTo(fd.get(), bytes, expected);
  if (!got) return nullptr;
  size_ = static_cast<std::uint32_t>(*got);
  const auto start = FindContent(std::string_view(bytes, *got));
  if (!start) return nullptr;
  data_ = std::move(data);
  utf16_ = start->utf16;
  content_ = bytes + start->offset;
  return content_;
}

bool IsOversizedDataFile(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         static_cast<std::uintmax_t>(info.st_size) > kMaxDataFileBytes;
}

std::u16string_view RefDataFile::CodeUnits() {
  if (content_ == nullptr) return {};
  // The content starts at byte 0 or 2, so on a code unit.
  char16_t* const first = data_.get() + (content_ - reinterpret_cast<const char*>(data_.get())) / 2;
  const std::size_t length = ContentSize() / 2;
  if (std::endian::native != std::endian::little && !swapped_) {
    for (std::size_t i = 0; i < length; ++i) first[i] = CodeUnitAt(content_, i);
    swapped_ = true;
  }
  return {first, std::find(first, first + length, u'\0')};
}

std::optional<std::u16string> RefDataFile::DecodeText(const char* content) const {
  if (content == nullptr || content != content_) return std::nullopt;
  return DecodeContent(std::string_view(content_, ContentSize()), utf16_);
}

void RefDataFile::Close() {
  data_.reset();
  swapped_ = false;
  content_ = nullptr;
  size_ = 0;
  utf16_ = false;
}

std::optional<std::u16string> ReadDataText(const std::filesystem::path& path) {
  RefDataFile file;
  return file.DecodeText(file.Open(path));
}

DataFileText::DataFileText(const std::filesystem::path& path) {
  const char* const content = file_.Open(path);
  if (content == nullptr) return;
  if (file_.IsUtf16()) {
    text_ = file_.CodeUnits();
    return;
  }
  decoded_ = file_.DecodeText(content);
  file_.Close();
  if (decoded_) text_ = *decoded_;
}

std::optional<std::u16string> DecodeDataBytes(std::string_view bytes) {
  const auto start = FindContent(bytes);
  if (!start) return std::nullopt;
  return DecodeContent(bytes.substr(start->offset), start->utf16);
}

DataLines::DataLines(std::u16string_view text, LineRules rules) : text_(text), rules_(rules) {}

std::optional<std::u16string_view> DataLines::Next() {
  if (count_ == kMaxDataLines) return std::nullopt;
  const auto isBreak = [](char16_t c) { return c == u'\r' || c == u'\n'; };
  std::size_t start = pos_;
  while (start < text_.size() && isBreak(text_[start])) ++start;
  const std::size_t end =
      std::min(text_.find_first_of(std::u16string_view(u"\r\n\0", 3), start), text_.size());
  if (end < text_.size() && text_[end] == u'\0') text_ = text_.substr(0, end);
  pos_ = end;
  if (start == end) return std::nullopt;
  std::u16string_view line = text_.substr(start, end - start);
  if (rules_.cutLongLines && line.size() > kLongLine) line = line.substr(0, kLongLine - 1);
  if (rules_.stopAtShortLine && line.size() < kShortLine) {
    pos_ = text_.size();
    return std::nullopt;
  }
  ++count_;
  return line;
}

std::vector<std::u16string_view> SplitDataLines(std::u16string_view text, LineRules rules) {
  std::vector<std::u16string_view> lines;
  DataLines reader(text, rules);
  while (const auto line = reader.Next()) lines.push_back(*line);
  return lines;
}

void ForEachUtf16Line(const std::filesystem::path& path, std::span<std::u16string_view> tokens,
                      const std::function<void(std::u16string_view text, std::size_t count)>& line,
                      std::size_t bufferBytes) {
  std::size_t left = 0;  // bytes of the file still to read
  const FileDescriptor fd(OpenDataFile(path, left));
  if (fd.get() < 0) return;
  std::vector<char16_t> buffer(std::max<std::size_t>(bufferBytes / 2, 2));
  std::size_t filled = 0;  // bytes in the buffer
  std::size_t ready = 0;   // code units in the buffer, in the machine's order
  bool atEnd = false;
  const auto fill = [&] {
    char* const bytes = reinterpret_cast<char*>(buffer.data());
    const std::size_t count = std::min(buffer.size() * 2 - filled, left);
    const auto got = ReadUpTo(fd.get(), bytes + filled, count);
    // A read error ends the text where it stands.
    filled += got.value_or(0);
    left -= got.value_or(0);
    atEnd = !got || *got < count || left == 0;
    if constexpr (std::endian::native != std::endian::little) {
      for (; ready < filled / 2; ++ready) buffer[ready] = CodeUnitAt(bytes, ready);
    }
    ready = filled / 2;
  };
  fill();
  const auto start =
      FindContent(std::string_view(reinterpret_cast<const char*>(buffer.data()), filled));
  if (!start) return;
  std::size_t begin = start->offset / 2;  // the line being read
  std::size_t from = begin;               // where its scan goes on
  std::size_t count = 0;                  // its tokens found so far
  std::size_t lines = 0;
  for (;;) {
    const char16_t* const first = buffer.data();
    const char16_t* const last = first + ready;
    // Most code units are text above CR: one compare tells them.
    const char16_t* const stop = std::find_if(first + from, last, [](char16_t c) {
      return c <= u'\r' && (c == u'\t' || c == u'\r' || c == u'\0');
    });
    // A CR counts once the code unit it skips is in, or once nothing more will come.
    if (stop != last && (*stop != u'\r' || stop + 1 != last || atEnd)) {
      if (*stop == u'\0') return;
      const auto at = static_cast<std::size_t>(stop - first);
      if (at > from && count < tokens.size()) tokens[count++] = {first + from, at - from};
      from = at + 1;
      if (*stop == u'\t') continue;
      if (at > begin) {
        line({first + begin, at - begin}, count);
        if (++lines == kMaxDataLines) return;
      }
      if (ready - at <= 2 && atEnd) return;
      if (stop[1] == u'\0') return;
      begin = from = at + 2;
      count = 0;
      continue;
    }
    if (atEnd) return;  // a last line without a CR is not read
    // Keep the line begun at the front, with room after it (twice the room for a longer line),
    // and scan it again from its start.
    if (begin == 0 && filled == buffer.size() * 2) {
      buffer.resize(buffer.size() * 2);
    } else {
      char* const bytes = reinterpret_cast<char*>(buffer.data());
      std::memmove(bytes, bytes + 2 * begin, filled - 2 * begin);
      filled -= 2 * begin;
      ready -= begin;
      begin = 0;
    }
    from = begin;
    count = 0;
    fill();
  }
}

std::vector<std::u16string_view> TabFields(std::u16string_view line, int n) {
  if (n <= 0) return {};
  constexpr std::ptrdiff_t kNone = -1;
  std::vector<std::ptrdiff_t> tab(static_cast<std::size_t>(n), kNone);  // tab[0] is p0
  for (int i = 1; i < n; ++i) {
    const std::size_t found = line.find(u'\t', static_cast<std::size_t>(tab[i - 1] + 1));
    tab[i] = found == std::u16string_view::npos ? kNone : static_cast<std::ptrdiff_t>(found);
  }
  std::vector<std::u16string_view> fields;
  fields.reserve(static_cast<std::size_t>(n));
  if (n >= 2) fields.push_back(tab[1] == kNone ? std::u16string_view() : line.substr(0, tab[1]));
  for (int i = 1; i <= n - 2; ++i) {
    const std::ptrdiff_t length = tab[i + 1] - tab[i] - 1;
    fields.push_back(length > 0 ? line.substr(static_cast<std::size_t>(tab[i] + 1),
                                              static_cast<std::size_t>(length))
                                : std::u16string_view());
  }
  const std::ptrdiff_t last = tab[n - 1];
  fields.push_back(last == kNone ? line : line.substr(static_cast<std::size_t>(last + 1)));
  return fields;
}

std::size_t FirstTabTokens(std::u16string_view line, std::span<std::u16string_view> out) {
  std::size_t count = 0;
  auto pos = line.begin();
  while (count < out.size()) {
    pos = std::find_if(pos, line.end(), [](char16_t c) { return c != u'\t'; });
    if (pos == line.end()) break;
    const auto end = std::find(pos, line.end(), u'\t');
    out[count++] = {pos, end};
    pos = end;
  }
  return count;
}

FixedColumnFields FixedColumns(std::u16string_view line, std::size_t k) {
  std::u16string_view name = line.substr(0, std::min(k, line.size()));
  while (!name.empty() && IsWhiteSpace(name.back())) name.remove_suffix(1);
  return {name, line.size() > k ? line.substr(k) : std::u16string_view()};
}

void ReadFixedColumnLines(const std::filesystem::path& path, std::size_t k,
                          const std::function<bool(const FixedColumnFields& fields)>& row) {
  const DataFileText file(path);
  const auto text = file.Text();
  if (!text) return;
  DataLines lines(*text, {.cutLongLines = true, .stopAtShortLine = true});
  while (const auto line = lines.Next()) {
    if (!row(FixedColumns(*line, k))) return;
  }
}

bool LoadHeaderTable(const std::filesystem::path& path, ListViewSink& list,
                     std::span<const ColumnSpec> columns, HeaderTableOptions options) {
  const DataFileText file(path);
  const auto text = file.Text();
  if (!text) return false;
  const int n = static_cast<int>(columns.size());
  const RedrawOff redraw(list);
  DataLines lines(*text, {.stopAtShortLine = true});
  const auto header = lines.Next();
  if (!header) return true;
  const auto titles = TabFields(*header, n);
  for (int i = 0; i < n; ++i) list.InsertColumn(i, titles[i], columns[i]);
  if (options.expectedRows > 0) list.ExpectRows(options.expectedRows);
  while (const auto line = lines.Next()) {
    if (options.skipRowsWithoutTab && line->find(u'\t') == std::u16string_view::npos) continue;
    const auto fields = TabFields(*line, n);
    if (fields.empty()) continue;
    const int row = list.AppendRow(fields[0]);
    for (int i = 1; i < n; ++i) list.SetSubItemText(row, i, fields[i]);
  }
  return true;
}

}  // namespace velmora
