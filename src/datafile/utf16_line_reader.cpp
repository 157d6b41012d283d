#include "datafile/utf16_line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <new>

#include "datafile/data_file.h"

namespace velmora {

namespace {

// Enough for any real line many times over: the 244 KB city file is read in fifteen rounds.
constexpr std::size_t kFirstBufferBytes = 16 << 10;
// Tokens beyond these are not looked for; no reader needs more.
constexpr std::size_t kMaxTokens = 8;

int OpenDataFile(const std::filesystem::path& path, std::size_t& size) {
  // Non-blocking so that a FIFO in the file's place can't hang the reader.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return fd;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0 ||
      static_cast<std::uintmax_t>(info.st_size) > kMaxDataFileBytes) {
    ::close(fd);
    return -1;
  }
  size = static_cast<std::size_t>(info.st_size);
  return fd;
}

bool IsSpecial(char16_t unit) {
  return unit == u'\t' || unit == u'\r' || unit == u'\0';
}

// The tabs, CRs and NULs of the 16 units at `units`, a bit each.
std::uint32_t SpecialsOf(const char16_t* units) {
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
  std::uint32_t found = 0;
  for (std::size_t i = 0; i < 16; ++i) {
    if (IsSpecial(units[i])) found |= 1u << i;
  }
  return found;
#endif
}

}  // namespace

Utf16LineReader::Utf16LineReader(const std::filesystem::path& path)
    : left_(0), fd_(OpenDataFile(path, left_)) {
  ended_ = fd_.get() < 0;
  if (ended_) return;
  capacity_ = std::min(kFirstBufferBytes, left_ + (left_ % 2));
  buffer_.reset(new (std::nothrow) char16_t[capacity_ / 2]);
  ended_ = !buffer_;
}

std::optional<Utf16Line> Utf16LineReader::Next(std::span<std::u16string_view> tokens) {
  if (lines_ == kMaxDataLines) return std::nullopt;
  const std::size_t wanted = std::min(tokens.size(), kMaxTokens);
  std::size_t count = 0;
  std::size_t tokenFrom = 0;  // from the line's start
  // The scan works on copies, kept in registers: stores to `tokens` could be to the members.
  const char16_t* units = buffer_.get();
  std::size_t size = bytes_ / 2;
  std::size_t start = start_;
  std::size_t block = block_;
  std::size_t next = next_;
  std::uint32_t specials = specials_;
  const auto save = [&] {
    start_ = start;
    block_ = block;
    next_ = next;
    specials_ = specials;
  };
  for (;;) {
    if (specials == 0) {
      if (next + kBlock <= size) {
        specials = SpecialsOf(units + next);
        block = next;
        next += kBlock;
        continue;
      }
      save();
      const char16_t* const line = units + start;
      if (!NextBlock() && (ended_ || !Fill())) break;  // the rest has no CR: no line
      units = buffer_.get();
      size = bytes_ / 2;
      start = start_;
      block = block_;
      next = next_;
      specials = specials_;
      // The line's tokens found so far, where the line lies now.
      for (std::size_t i = 0; i < count; ++i) {
        tokens[i] = {units + start + (tokens[i].data() - line), tokens[i].size()};
      }
      continue;
    }
    const std::size_t at = block + static_cast<std::size_t>(std::countr_zero(specials));
    specials &= specials - 1;
    const char16_t unit = units[at];
    if (unit == u'\0') break;
    if (at < start) continue;  // the unit after a CR
    const std::size_t offset = at - start;
    if (offset > tokenFrom && count < wanted) {
      tokens[count++] = {units + start + tokenFrom, offset - tokenFrom};
    }
    tokenFrom = offset + 1;
    if (unit == u'\t') continue;
    const char16_t* const line = units + start;
    start = at + 2;
    if (offset == 0) {
      tokenFrom = 0;
      continue;
    }
    save();
    ++lines_;
    return Utf16Line{std::u16string_view(line, offset), count};
  }
  ended_ = true;
  bytes_ = start_ = block_ = next_ = 0;
  specials_ = 0;
  return std::nullopt;
}

bool Utf16LineReader::NextBlock() {
  const std::u16string_view units = Units();
  if (next_ >= units.size() || (next_ + kBlock > units.size() && !ended_)) return false;
  const std::size_t n = std::min<std::size_t>(kBlock, units.size() - next_);
  std::uint32_t found = 0;
  if (n == kBlock) {
    found = SpecialsOf(units.data() + next_);
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      if (IsSpecial(units[next_ + i])) found |= 1u << i;
    }
  }
  block_ = next_;
  next_ += n;
  specials_ = found;
  return true;
}

bool Utf16LineReader::Fill() {
  char* const bytes = reinterpret_cast<char*>(buffer_.get());
  // Keep the line begun; the block scan has passed no unit of it that is not kept.
  const std::size_t keep = std::min(start_, next_);
  std::memmove(bytes, bytes + 2 * keep, bytes_ - 2 * keep);
  bytes_ -= 2 * keep;
  start_ -= keep;
  next_ -= keep;
  block_ = next_;
  if (bytes_ == capacity_ && !Grow()) return false;
  const std::size_t oldUnits = bytes_ / 2;
  ssize_t n = 0;
  do {
    n = ::read(fd_.get(), reinterpret_cast<char*>(buffer_.get()) + bytes_,
               std::min(capacity_ - bytes_, left_));
  } while (n < 0 && errno == EINTR);
  if (n <= 0) {
    ended_ = true;
    return true;  // what is in the buffer is all there is
  }
  bytes_ += static_cast<std::size_t>(n);
  left_ -= static_cast<std::size_t>(n);
  if (left_ == 0) ended_ = true;
  if (!markChecked_) DropMark();
  if constexpr (std::endian::native != std::endian::little) {
    for (std::size_t i = oldUnits; i < bytes_ / 2; ++i) {
      buffer_[i] = static_cast<char16_t>((buffer_[i] >> 8) | (buffer_[i] << 8));
    }
  }
  return true;
}

// A line longer than the buffer: it doubles, never beyond what the file can add.
bool Utf16LineReader::Grow() {
  const std::size_t units = (std::min(2 * capacity_, bytes_ + left_) + 1) / 2;
  std::unique_ptr<char16_t[]> larger(new (std::nothrow) char16_t[units]);
  if (!larger) return false;
  std::memcpy(larger.get(), buffer_.get(), bytes_);
  buffer_ = std::move(larger);
  capacity_ = 2 * units;
  return true;
}

void Utf16LineReader::DropMark() {
  if (bytes_ < 2 && !ended_) return;
  markChecked_ = true;
  char* const bytes = reinterpret_cast<char*>(buffer_.get());
  if (bytes_ >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
    std::memmove(bytes, bytes + 2, bytes_ - 2);
    bytes_ -= 2;
  }
}

}  // namespace velmora
