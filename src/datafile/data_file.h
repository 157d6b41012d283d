#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "datafile/data_limits.h"
#include "datafile/list_view_sink.h"

namespace velmora {

// Owns the whole content of one data file. The file is read into memory with a single read and
// closed again at once, so it is never held open while lines are handled.
class RefDataFile {
 public:
  RefDataFile() = default;
  RefDataFile(const RefDataFile&) = delete;
  RefDataFile& operator=(const RefDataFile&) = delete;
  ~RefDataFile() { Close(); }

  // The content after any byte-order mark, valid until Close; nullptr for a missing, empty,
  // unreadable or larger than kMaxDataFileBytes file, or a UTF-16 file with no character after
  // the mark or a NUL as its first.
  const char* Open(const std::filesystem::path& path);
  // The file's size in bytes, the mark included.
  std::uint32_t ByteSize() const { return size_; }
  // Bytes from the content pointer to the end of the file.
  std::size_t ContentSize() const { return size_ - (utf16_ ? 2 : 0); }
  bool IsUtf16() const { return utf16_; }
  // The content as UTF-16 LE code units where it lies (whatever the mark), cut at its first NUL,
  // valid until Close; empty when none is open.
  std::u16string_view CodeUnits();
  // The text as UTF-16 (std::u16string keeps it NUL-terminated), cut at its first NUL; none when
  // `content` is none or memory runs out.
  std::optional<std::u16string> DecodeText(const char* content) const;
  void Close();

 private:
  std::unique_ptr<char16_t[]> data_;
  const char* content_ = nullptr;
  bool swapped_ = false;  // on a big-endian machine, once the code units are put in its order
  std::uint32_t size_ = 0;
  bool utf16_ = false;
};

// The decoded text of the file at `path`, which is closed again before this returns; none where
// Open or DecodeText gives none.
std::optional<std::u16string> ReadDataText(const std::filesystem::path& path);

// The text ReadDataText gives, with a UTF-16 text used where it lies: no decoded copy.
class DataFileText {
 public:
  explicit DataFileText(const std::filesystem::path& path);
  // None where ReadDataText gives none.
  std::optional<std::u16string_view> Text() const { return text_; }

 private:
  RefDataFile file_;
  std::optional<std::u16string> decoded_;
  std::optional<std::u16string_view> text_;
};

// The same reading rules applied to bytes already in memory (a downloaded body, for instance).
std::optional<std::u16string> DecodeDataBytes(std::string_view bytes);

struct LineRules {
  bool cutLongLines = false;     // a line over 128 characters keeps its first 127
  bool stopAtShortLine = false;  // a line under 3 characters ends the reading
};

// The lines of a decoded text, one at a time, as views into it, up to kMaxDataLines of them.
// Every run of CR and LF is one break, so blank lines never show; a NUL ends the text.
class DataLines {
 public:
  explicit DataLines(std::u16string_view text, LineRules rules = {});
  std::optional<std::u16string_view> Next();

 private:
  std::u16string_view text_;
  std::size_t pos_ = 0;
  std::size_t count_ = 0;
  LineRules rules_;
};

std::vector<std::u16string_view> SplitDataLines(std::u16string_view text, LineRules rules = {});

// The positional tab split into `n` fields; the last one keeps the rest of the line.
std::vector<std::u16string_view> TabFields(std::u16string_view line, int n);
// The first fields between runs of tabs (empty fields vanish), as many as `out` holds, for lines
// read by the thousand: no list is made. How many the line has, at most out.size().
std::size_t FirstTabTokens(std::u16string_view line, std::span<std::u16string_view> out);

// Calls `handler(std::span<const std::u16string_view> tokens)` for each non-empty line of the
// CodeUnits of the file at `path`, up to kMaxDataLines lines, with the line's first N tokens as
// FirstTabTokens gives them, valid only during the call. A line ends at CR and the code unit
// after the CR is skipped, so only lines ended by CR LF are read. One pass finds the tabs and the
// line ends. The file is read whole and closed again before this returns; nothing is called for
// a file that RefDataFile does not open.
template <std::size_t N, class Handler>
void ScanUtf16DataFileTokens(const std::filesystem::path& path, Handler&& handler) {
  RefDataFile file;
  file.Open(path);
  const std::u16string_view text = file.CodeUnits();
  std::array<std::u16string_view, N> tokens;
  std::size_t count = 0;
  std::size_t lines = 0;
  auto line = text.begin();
  auto from = line;
  while (lines < kMaxDataLines) {
    const auto end =
        std::find_if(from, text.end(), [](char16_t c) { return c == u'\t' || c == u'\r'; });
    if (end == text.end()) return;
    if (end != from && count < N) tokens[count++] = {from, end};
    from = end + 1;
    if (*end == u'\t') continue;
    if (end != line) {
      handler(std::span<const std::u16string_view>(tokens.data(), count));
      ++lines;
    }
    count = 0;
    if (text.end() - end <= 2) return;
    line = from = end + 2;
  }
}

struct FixedColumnFields {
  std::u16string_view name;   // the first `k` characters, trailing white space removed
  std::u16string_view value;  // from position `k` on, not trimmed
};
FixedColumnFields FixedColumns(std::u16string_view line, std::size_t k);

// Calls `row` with each line of the file at `path` split by FixedColumns at `k`, in file order,
// until it returns false: long lines are cut, and a line under 3 characters ends the reading.
// Nothing is called for a file that can't be read.
void ReadFixedColumnLines(const std::filesystem::path& path, std::size_t k,
                          const std::function<bool(const FixedColumnFields& fields)>& row);

struct HeaderTableOptions {
  bool skipRowsWithoutTab = false;
  int expectedRows = 0;  // told to the list before the rows come; a hint, not a limit
};

// Fills `list` with the columns named by the file's first line and one row per further line.
// False, with the list untouched, when the file can't be opened or decoded.
bool LoadHeaderTable(const std::filesystem::path& path, ListViewSink& list,
                     std::span<const ColumnSpec> columns, HeaderTableOptions options = {});

}  // namespace velmora
