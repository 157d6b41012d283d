#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/file_descriptor.h"

namespace velmora {

// The lines of a UTF-16 LE data file, read through a small buffer, so that a large file costs
// no more memory than its longest line. The same rules as ScanUtf16Units on the file's units:
// the byte-order mark is skipped, a NUL ends the text, a line ends at CR and the unit after the
// CR is skipped, empty lines are skipped, and at most kMaxDataLines lines are read. A file that
// RefDataFile would not open has no lines.
class Utf16LineReader {
 public:
  explicit Utf16LineReader(const std::filesystem::path& path);

  // The next line, valid until the next call.
  std::optional<std::u16string_view> Next();

 private:
  // Reads more of the file behind what is kept; false once nothing more comes.
  bool Fill();
  bool Grow();
  void DropMark();

  std::size_t left_;  // bytes of the file not read yet; set by the opening of fd_, so first
  FileDescriptor fd_;
  std::unique_ptr<char16_t[]> buffer_;
  std::size_t capacity_ = 0;  // in bytes
  std::size_t bytes_ = 0;     // read and kept, an odd one included
  std::size_t start_ = 0;     // the unit the next line starts at; past the end to skip one
  std::size_t scanned_ = 0;   // units from start_ on known to hold no CR
  std::size_t lines_ = 0;
  bool markChecked_ = false;
  bool ended_ = false;  // end of file, or a NUL
};

}  // namespace velmora
