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

// Whether `path` names a regular file larger than kMaxDataFileBytes: a file the readers refuse
// although it may hold good data, so the user is told which one.
bool IsOversizedDataFile(const std::filesystem::path& path);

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

// The buffer ForEachUtf16Line reads a file through: a few pages, so that reading a large file
// touches no more fresh memory than a small one (a whole 244 KB file was 60 new pages, which cost
// a one-shot of velmora-cli more than all its searching).
inline constexpr std::size_t kUtf16LineBufferBytes = 16 * 1024;

// Calls `line(text, count)` for each non-empty line of the file at `path`, read as UTF-16 LE code
// units after any byte-order mark (as CodeUnits reads them), up to kMaxDataLines lines, with the
// line's first tokens (as FirstTabTokens gives them) in `tokens` and `count` of them. A line ends
// at CR and the code unit after the CR is skipped, so only lines ended by CR LF are read; a NUL
// ends the text. One pass finds the tabs and the line ends. The file is read through a buffer of
// `bufferBytes` (more for a longer line); a line and its tokens are valid only during the call.
// Nothing is called for a file that RefDataFile does not open.
void ForEachUtf16Line(const std::filesystem::path& path, std::span<std::u16string_view> tokens,
                      const std::function<void(std::u16string_view text, std::size_t count)>& line,
                      std::size_t bufferBytes = kUtf16LineBufferBytes);

// Calls `handler(std::span<const std::u16string_view> tokens)` for each line ForEachUtf16Line
// gives, with its first N tokens.
template <std::size_t N, class Handler>
void ScanUtf16DataFileTokens(const std::filesystem::path& path, Handler&& handler) {
  std::array<std::u16string_view, N> tokens;
  ForEachUtf16Line(path, tokens, [&](std::u16string_view, std::size_t count) {
    handler(std::span<const std::u16string_view>(tokens.data(), count));
  });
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
