#include "datafile/utf16_line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <new>

namespace velmora {

namespace {

// Enough for any real line many times over: the 244 KB city file is read in fifteen rounds.
constexpr std::size_t kFirstBufferBytes = 16 << 10;
// Past the units read: the line after a CR in the last unit starts there, still in the buffer.
constexpr std::size_t kSlackUnits = 1;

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
  buffer_.reset(new (std::nothrow) char16_t[capacity_ / 2 + kSlackUnits]);
  ended_ = !buffer_;
}

bool Utf16LineReader::Refill() {
  const std::size_t size = bytes_ / 2;
  if (ended_ && next_ < size) {
    const std::size_t n = std::min(kBlock, size - next_);
    specials_ = SpecialsIn(buffer_.get() + next_, n);
    block_ = next_;
    next_ += n;
    return true;
  }
  specials_ = 0;
  block_ = next_;
  return !ended_ && Fill();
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
  std::unique_ptr<char16_t[]> larger(new (std::nothrow) char16_t[units + kSlackUnits]);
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
