#include "cli/byte_source.h"

#include <unistd.h>

#include <cerrno>

namespace velmora {

ReadResult FileDescriptorSource::Read(std::span<char> buffer) {
  for (;;) {
    const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
    if (n >= 0) return {static_cast<std::size_t>(n), 0};
    if (errno != EINTR) return {0, errno};
  }
}

}  // namespace velmora
