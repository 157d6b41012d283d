#pragma once

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/byte_source.h"
#include "cli/cli_commands.h"
#include "engine/locale_source.h"

namespace velmora::testing_support {

// Grouping by three with "," and "." as the point, so grouped results show separators.
class CommaLocale : public LocaleSource {
 public:
  LocaleNumberFields NumberFields() const override { return {}; }
};

// Input delivered in the given chunks, as a pipe would, then the end of input or an error.
class ChunkSource : public ByteSource {
 public:
  explicit ChunkSource(std::vector<std::string> chunks, int error = 0)
      : chunks_(std::move(chunks)), error_(error) {}

  ReadResult Read(std::span<char> buffer) override {
    ++reads_;
    if (next_ == chunks_.size()) return {0, error_};
    const std::string& chunk = chunks_[next_];
    const std::size_t count = std::min(buffer.size(), chunk.size() - offset_);
    std::memcpy(buffer.data(), chunk.data() + offset_, count);
    offset_ += count;
    if (offset_ == chunk.size()) ++next_, offset_ = 0;
    return {count, 0};
  }
  int reads() const { return reads_; }

 private:
  std::vector<std::string> chunks_;
  int error_;
  std::size_t next_ = 0;
  std::size_t offset_ = 0;
  int reads_ = 0;
};

// `text` cut into pieces of `size` bytes.
inline std::vector<std::string> Chunks(std::string_view text, std::size_t size) {
  std::vector<std::string> chunks;
  for (std::size_t at = 0; at < text.size(); at += size) {
    chunks.emplace_back(text.substr(at, size));
  }
  return chunks;
}

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

inline CliRun Cli(std::vector<std::string_view> args, ByteSource& in) {
  std::ostringstream out, err;
  const CommaLocale locale;
  const int status = RunCli(args, in, out, err, locale);
  return {status, out.str(), err.str()};
}

inline CliRun Cli(std::vector<std::string_view> args, std::vector<std::string> chunks = {}) {
  ChunkSource in(std::move(chunks));
  return Cli(std::move(args), in);
}

}  // namespace velmora::testing_support
