#include "datafile/utf16_line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <new>

#include "datafile/data_file.h"

namespace velmora {

namespace {

// Enough for any real line many times over: the 244 KB city file is read in fifteen rounds.
constexpr std::size_t kFirstBufferBytes = 16 << 10;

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

}  // namespace

Utf16LineReader::Utf16LineReader(const std::filesystem::path& path)
    : left_(0), fd_(OpenDataFile(path, left_)) {
  ended_ = fd_.get() < 0;
  if (ended_) return;
  capacity_ = std::min(kFirstBufferBytes, left_ + (left_ % 2));
  buffer_.reset(new (std::nothrow) char16_t[capacity_ / 2]);
  ended_ = !buffer_;
}

std::optional<std::u16string_view> Utf16LineReader::Next() {
  while (lines_ < kMaxDataLines) {
    const std::u16string_view units(buffer_.get(), bytes_ / 2);
    if (start_ < units.size()) {
      const std::size_t cr = FindLowUnit(units, u'\r', start_ + scanned_);
      if (cr != std::u16string_view::npos) {
        const std::size_t begin = start_;
        start_ = cr + 2;
        scanned_ = 0;
        if (cr == begin) continue;
        ++lines_;
        return units.substr(begin, cr - begin);
      }
      scanned_ = units.size() - start_;
    }
    if (ended_ || !Fill()) return std::nullopt;
  }
  return std::nullopt;
}

bool Utf16LineReader::Fill() {
  char* const bytes = reinterpret_cast<char*>(buffer_.get());
  // Keep the line begun, or the unit still to skip after a CR.
  const std::size_t keep = std::min(start_, bytes_ / 2);
  std::memmove(bytes, bytes + 2 * keep, bytes_ - 2 * keep);
  bytes_ -= 2 * keep;
  start_ -= keep;
  if (bytes_ == capacity_ && !Grow()) {
    ended_ = true;
    return false;
  }
  const std::size_t oldUnits = bytes_ / 2;
  ssize_t n = 0;
  do {
    n = ::read(fd_.get(), reinterpret_cast<char*>(buffer_.get()) + bytes_,
               std::min(capacity_ - bytes_, left_));
  } while (n < 0 && errno == EINTR);
  if (n <= 0) {
    ended_ = true;
    return false;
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
  const std::u16string_view fresh(buffer_.get() + oldUnits, bytes_ / 2 - oldUnits);
  if (const std::size_t nul = FindNulUnit(fresh); nul != std::u16string_view::npos) {
    bytes_ = 2 * (oldUnits + nul);
    ended_ = true;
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
