#pragma once

#include <cstddef>
#include <span>

namespace velmora {

struct ReadResult {
  std::size_t count = 0;  // 0 with no error: the input has ended
  int error = 0;          // an errno value when the read failed
};

// Input that arrives in chunks, as a pipe or a terminal delivers it.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Waits for input and fills the front of `buffer` with what has arrived.
  virtual ReadResult Read(std::span<char> buffer) = 0;
};

class FileDescriptorSource : public ByteSource {
 public:
  explicit FileDescriptorSource(int fd) : fd_(fd) {}
  ReadResult Read(std::span<char> buffer) override;

 private:
  int fd_;
};

}  // namespace velmora
