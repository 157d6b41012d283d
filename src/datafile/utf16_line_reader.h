#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/file_descriptor.h"

namespace velmora {

// A line and how many tokens it has, at most as many as were asked for.
struct Utf16Line {
  std::u16string_view text;
  std::size_t tokens = 0;
};

// The lines of a UTF-16 LE data file, read through a small buffer, so that a large file costs
// no more memory than its longest line. The same rules as ScanUtf16Units on the file's units:
// the byte-order mark is skipped, a NUL ends the text, a line ends at CR and the unit after the
// CR is skipped, empty lines are skipped, and at most kMaxDataLines lines are read. A file that
// RefDataFile would not open has no lines.
//
// Tabs, CRs and NULs are found sixteen units at a time in one pass, which also splits each line
// into its tokens, as FirstTabTokens does: the lines of a large file cost little more than
// reading it.
class Utf16LineReader {
 public:
  explicit Utf16LineReader(const std::filesystem::path& path);

  // The next line, valid until the next call, with its first tokens in `tokens`.
  std::optional<Utf16Line> Next(std::span<std::u16string_view> tokens = {});

 private:
  static constexpr std::uint32_t kBlock = 16;

  std::u16string_view Units() const { return {buffer_.get(), bytes_ / 2}; }
  // Finds the tabs, CRs and NULs of the next block of units; false when the buffer holds no
  // more and the file is read.
  bool NextBlock();
  // Keeps the line begun, reads more of the file behind it; false once nothing more comes.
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
  std::uint32_t specials_ = 0;  // the tabs, CRs and NULs of the block not handled yet, a bit each
  std::size_t lines_ = 0;
  bool markChecked_ = false;
  bool ended_ = false;  // all of the file is in the buffer
};

}  // namespace velmora
