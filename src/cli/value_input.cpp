#include "cli/value_input.h"

#include <memory>
#include <ostream>
#include <string>

#include "cli/byte_source.h"
#include "engine/number_text.h"
#include "engine/utf8.h"

namespace velmora {

namespace {

// A UTF-8 character has at most four bytes, so this many bytes hold the box's characters.
constexpr std::size_t kLinePrefixBytes = 4 * kFromBoxLength;
constexpr std::size_t kChunkBytes = 64 * 1024;

// The text the box keeps of `utf8`.
std::u16string BoxText(std::string_view utf8) {
  std::u16string text = FromUtf8(utf8.substr(0, kLinePrefixBytes));
  if (text.size() > kFromBoxLength) text.resize(kFromBoxLength);
  return text;
}

}  // namespace

double BoxValue(std::string_view utf8) {
  return ParseNumberText(BoxText(utf8));
}

std::optional<double> BoxNumber(std::string_view utf8) {
  const std::u16string text = BoxText(utf8);
  if (NumberTextLength(text) == 0) return std::nullopt;
  return ParseNumberText(text);
}

int StreamValues(ByteSource& in, std::ostream& out,
                 const std::function<void(std::optional<double>)>& convert) {
  const auto chunk = std::make_unique<char[]>(kChunkBytes);
  // The first bytes of a line that a chunk ended in the middle of.
  std::string unfinished;
  unfinished.reserve(kLinePrefixBytes);
  bool inLine = false;
  auto keep = [&](std::string_view part) {
    unfinished.append(part.substr(0, kLinePrefixBytes - unfinished.size()));
    inLine = true;
  };
  for (;;) {
    const ReadResult read = in.Read({chunk.get(), kChunkBytes});
    if (read.error != 0) {
      out.flush();
      return read.error;
    }
    if (read.count == 0) break;
    std::string_view rest(chunk.get(), read.count);
    for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;
         rest.remove_prefix(end + 1)) {
      if (inLine) {
        keep(rest.substr(0, end));
        convert(BoxNumber(unfinished));
        unfinished.clear();
        inLine = false;
      } else {
        convert(BoxNumber(rest.substr(0, end)));
      }
    }
    if (!rest.empty()) keep(rest);
    if (!out.flush()) return 0;
  }
  if (inLine) convert(BoxNumber(unfinished));
  out.flush();
  return 0;
}

}  // namespace velmora
