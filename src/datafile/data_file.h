#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
#include "datafile/utf16_line_reader.h"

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
  // The content as UTF-16 LE units where it lies (whatever the mark), cut at its first NUL,
  // valid until Close; empty when none is open.
  std::u16string_view Units();
  // The text as UTF-16 (std::u16string keeps it NUL-terminated), cut at its first NUL; none when
  // `content` is none or memory runs out.
  std::optional<std::u16string> DecodeText(const char* content) const;
  void Close();

 private:
  std::unique_ptr<char16_t[]> data_;
  const char* content_ = nullptr;
  bool swapped_ = false;  // on a big-endian machine, once the units are put in its order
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

// The first unit of `text` at or after `from` that is one of `units`, npos when there is none;
// eight units a round, so that the line ends, tabs and NULs of a long file are found quickly.
template <class... Units>
std::size_t FindAnyUnit(std::u16string_view text, std::size_t from, Units... units) {
  std::size_t i = from;
#if defined(__SSE2__)
  for (; i + 8 <= text.size(); i += 8) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
    __m128i found = _mm_setzero_si128();
    ((found =
          _mm_or_si128(found, _mm_cmpeq_epi16(block, _mm_set1_epi16(static_cast<short>(units))))),
     ...);
    const int hits = _mm_movemask_epi8(found);
    if (hits != 0)
      return i + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(hits))) / 2;
  }
#endif
  for (; i < text.size(); ++i) {
    if (((text[i] == units) || ...)) return i;
  }
  return std::u16string_view::npos;
}

inline std::size_t FindUnit(std::u16string_view text, char16_t unit, std::size_t from = 0) {
  return FindAnyUnit(text, from, unit);
}

// Four units as one word, for the compares below.
inline std::uint64_t FourUnits(const char16_t* units) {
  std::uint64_t word;
  std::memcpy(&word, units, sizeof word);
  return word;
}

// Equal unit for unit, four units a round: for the short names compared on every line of a file,
// where a call to memcmp costs more than the comparing.
inline bool SameUnits(std::u16string_view a, std::u16string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  if (n < 4) return std::equal(a.begin(), a.end(), b.begin());
  for (std::size_t i = 0; i + 4 < n; i += 4) {
    if (FourUnits(a.data() + i) != FourUnits(b.data() + i)) return false;
  }
  return FourUnits(a.data() + n - 4) == FourUnits(b.data() + n - 4);
}

// How many units `a` and `b` begin with alike, four units a compare: sorted list texts often
// share a long start ("Emergency: 1").
inline std::size_t SharedStart(std::u16string_view a, std::u16string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t same = 0;
  while (same + 4 <= n && FourUnits(a.data() + same) == FourUnits(b.data() + same)) same += 4;
  while (same < n && a[same] == b[same]) ++same;
  return same;
}

// Calls `handler` for each non-empty line of UTF-16 units, up to kMaxDataLines lines. A line
// ends at CR and the unit after the CR is skipped, so only lines ended by CR LF are read.
template <class Handler>
void ScanUtf16Units(std::u16string_view units, Handler&& handler) {
  std::size_t start = 0;
  std::size_t lines = 0;
  while (start < units.size() && lines < kMaxDataLines) {
    const std::size_t cr = FindUnit(units, u'\r', start);
    if (cr == std::u16string_view::npos) return;
    if (cr > start) {
      handler(units.substr(start, cr - start));
      ++lines;
    }
    start = cr + 2;
  }
}

// The same for UTF-16 LE content bytes, `byteSize` of them, copied to units first; a NUL ends
// the content.
void ScanUtf16Lines(const char* content, std::size_t byteSize,
                    const std::function<void(std::u16string_view line)>& handler);
// ScanUtf16Units on the Units of the file at `path`, read through a small buffer
// (Utf16LineReader): each line is valid only during its call. The file is closed again before
// this returns; nothing is called for a file that RefDataFile does not open.
template <class Handler>
void ScanUtf16DataFile(const std::filesystem::path& path, Handler&& handler) {
  Utf16LineReader(path).ForEachLine({}, [&](const Utf16Line& line) { handler(line.text); });
}

// The same, with each line's first N tokens (as FirstTabTokens gives them) handed over instead
// of the line: `handler(std::span<const std::u16string_view> tokens)`.
template <std::size_t N, class Handler>
void ScanUtf16DataFileTokens(const std::filesystem::path& path, Handler&& handler) {
  std::array<std::u16string_view, N> tokens;
  Utf16LineReader(path).ForEachLine(tokens, [&](const Utf16Line& line) {
    handler(std::span<const std::u16string_view>(tokens.data(), line.tokens));
  });
}

// The positional tab split into `n` fields; the last one keeps the rest of the line.
std::vector<std::u16string_view> TabFields(std::u16string_view line, int n);
// The fields between runs of tabs; empty fields vanish.
std::vector<std::u16string_view> TabTokens(std::u16string_view line);
// The first of those fields, as many as `out` holds, for lines read by the thousand: no list is
// made. How many the line has, at most out.size().
std::size_t FirstTabTokens(std::u16string_view line, std::span<std::u16string_view> out);

struct FixedColumnFields {
  std::u16string_view name;   // the first `k` characters, trailing white space removed
  std::u16string_view value;  // from position `k` on, not trimmed
};
FixedColumnFields FixedColumns(std::u16string_view line, std::size_t k);

struct HeaderTableOptions {
  bool skipRowsWithoutTab = false;
  int expectedRows = 0;  // told to the list before the rows come; a hint, not a limit
};

// Fills `list` with the columns named by the file's first line and one row per further line.
// False, with the list untouched, when the file can't be opened or decoded.
bool LoadHeaderTable(const std::filesystem::path& path, ListViewSink& list,
                     std::span<const ColumnSpec> columns, HeaderTableOptions options = {});

}  // namespace velmora
