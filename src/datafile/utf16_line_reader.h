#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "datafile/data_limits.h"
#include "engine/file_descriptor.h"

namespace velmora {

// A line and how many tokens it has, at most as many as were asked for.
struct Utf16Line {
  std::u16string_view text;
  std::size_t tokens = 0;
};

// The lines of a UTF-16 LE data file, read once through a small buffer, so that a large file
// costs no more memory than its longest line. The same rules as ScanUtf16Units on the file's
// units: the byte-order mark is skipped, a NUL ends the text, a line ends at CR and the unit
// after the CR is skipped, empty lines are skipped, and at most kMaxDataLines lines are read. A
// file that RefDataFile would not open has no lines.
//
// Tabs, CRs and NULs are found sixteen units at a time in one pass, which also splits each line
// into its tokens, as FirstTabTokens does: the lines of a large file cost little more than
// reading it.
class Utf16LineReader {
 public:
  explicit Utf16LineReader(const std::filesystem::path& path);

  // Calls `handler(const Utf16Line&)` for each line, with the line's first tokens in `tokens`;
  // the line and its tokens are valid during the call. Once only.
  template <class Handler>
  void ForEachLine(std::span<std::u16string_view> tokens, Handler&& handler);

 private:
  static constexpr std::size_t kBlock = 16;
  // Tokens beyond these are not looked for; no reader needs more.
  static constexpr std::size_t kMaxTokens = 8;

  // The tabs, CRs and NULs of the kBlock units at `units`, a bit each.
  static std::uint32_t SpecialsOf(const char16_t* units);
  // The same for `n` units, one at a time.
  static std::uint32_t SpecialsIn(const char16_t* units, std::size_t n) {
    std::uint32_t found = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (units[i] == u'\t' || units[i] == u'\r' || units[i] == u'\0') found |= 1u << i;
    }
    return found;
  }
  // For the scan that ran out of whole blocks at next_ with its line at start_: the last units
  // of the file as one more block, or more of the file behind the line begun (start_ and next_
  // then move with it). False when nothing more comes.
  bool Refill();
  bool Fill();
  bool Grow();
  void DropMark();

  std::size_t left_;  // bytes of the file not read yet; set by the opening of fd_, so first
  FileDescriptor fd_;
  std::unique_ptr<char16_t[]> buffer_;
  std::size_t capacity_ = 0;    // in bytes
  std::size_t bytes_ = 0;       // read and kept, an odd one included
  std::size_t start_ = 0;       // the unit the line being read starts at
  std::size_t block_ = 0;       // the unit the block of `specials_` starts at
  std::size_t next_ = 0;        // the unit the next block starts at
  std::uint32_t specials_ = 0;  // a last block's tabs, CRs and NULs, a bit each
  bool markChecked_ = false;
  bool ended_ = false;  // all of the file is in the buffer
};

inline std::uint32_t Utf16LineReader::SpecialsOf(const char16_t* units) {
#if defined(__SSE2__)
  const auto special = [](__m128i block) {
    return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(block, _mm_set1_epi16(u'\t')),
                                     _mm_cmpeq_epi16(block, _mm_set1_epi16(u'\r'))),
                        _mm_cmpeq_epi16(block, _mm_setzero_si128()));
  };
  const auto* const at = reinterpret_cast<const __m128i*>(units);
  // Packed to a byte a unit, so that each unit is one bit of the mask.
  return static_cast<std::uint32_t>(_mm_movemask_epi8(
      _mm_packs_epi16(special(_mm_loadu_si128(at)), special(_mm_loadu_si128(at + 1)))));
#else
  return SpecialsIn(units, kBlock);
#endif
}

template <class Handler>
void Utf16LineReader::ForEachLine(std::span<std::u16string_view> tokens, Handler&& handler) {
  const std::size_t wanted = std::min(tokens.size(), kMaxTokens);
  // The scan works on pointers kept in registers; only a refill looks at the members.
  const char16_t* units = buffer_.get();
  const char16_t* end = units + bytes_ / 2;
  const char16_t* line = units + start_;
  const char16_t* block = units + block_;
  const char16_t* next = units + next_;
  const char16_t* tokenFrom = line;  // where the next token may start
  std::uint32_t specials = 0;
  std::size_t count = 0;  // tokens of the line so far
  std::size_t lines = 0;
  for (;;) {
    while (specials == 0) {
      if (end - next >= static_cast<std::ptrdiff_t>(kBlock)) {
        specials = SpecialsOf(next);
        block = next;
        next += kBlock;
        continue;
      }
      // The line's places: a refill moves it.
      std::array<std::size_t, kMaxTokens> places;
      for (std::size_t i = 0; i < count; ++i) {
        places[i] = static_cast<std::size_t>(tokens[i].data() - line);
      }
      const auto from = static_cast<std::size_t>(tokenFrom - line);
      start_ = static_cast<std::size_t>(line - units);
      next_ = static_cast<std::size_t>(next - units);
      if (!Refill()) return;  // the rest has no CR: no line
      units = buffer_.get();
      end = units + bytes_ / 2;
      line = units + start_;
      block = units + block_;
      next = units + next_;
      specials = specials_;
      tokenFrom = line + from;
      for (std::size_t i = 0; i < count; ++i) {
        tokens[i] = {line + places[i], tokens[i].size()};
      }
    }
    const char16_t* const at = block + std::countr_zero(specials);
    specials &= specials - 1;
    const char16_t unit = *at;
    if (unit == u'\0') return;
    if (at < line) continue;  // the unit after a CR
    if (at > tokenFrom && count < wanted) {
      tokens[count++] = {tokenFrom, static_cast<std::size_t>(at - tokenFrom)};
    }
    tokenFrom = at + 1;
    if (unit == u'\t') continue;
    const std::u16string_view text(line, static_cast<std::size_t>(at - line));
    const std::size_t found = count;
    line = at + 2;
    tokenFrom = line;
    count = 0;
    if (text.empty()) continue;
    handler(Utf16Line{text, found});
    if (++lines == kMaxDataLines) return;
  }
}

}  // namespace velmora
