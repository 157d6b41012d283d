// The picture libraries' file check on any bytes; what it accepts is then read the way Qt reads a
// registered resource file (every lookup, listing and payload), so a read outside the bytes is a
// finding of AddressSanitizer.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "datafile/rcc_file_check.h"

namespace {

struct Tree {
  const std::uint8_t* bytes;
  std::int64_t nodeSize, tree, names, payloads;

  std::uint32_t U32(std::int64_t at) const {
    const std::uint8_t* p = bytes + at;
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
  }
  std::uint16_t U16(std::int64_t at) const {
    return static_cast<std::uint16_t>((bytes[at] << 8) | bytes[at + 1]);
  }
  std::int64_t Node(std::int64_t n) const { return tree + n * nodeSize; }
  std::int64_t NameAt(std::int64_t n) const {
    return names + static_cast<std::int32_t>(U32(Node(n)));
  }
  std::uint32_t Hash(std::int64_t n) const { return n == 0 ? 0 : U32(NameAt(n) + 2); }
  std::uint32_t NameSum(std::int64_t n) const {
    std::uint32_t sum = 0;
    const std::int64_t at = NameAt(n);
    for (std::int64_t i = 0; i < U16(at); ++i) sum += U16(at + 6 + 2 * i);
    return sum;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A copy of exactly the input's size, so that a read past its end is caught.
  const std::vector<std::uint8_t> bytes(data, data + size);
  if (!velmora::RccFileIsSound(
          std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
    return 0;
  }
  Tree t{bytes.data(), 0, 0, 0, 0};
  t.nodeSize = t.U32(4) >= 2 ? 22 : 14;
  t.tree = t.U32(8);
  t.payloads = t.U32(12);
  t.names = t.U32(16);
  volatile std::uint32_t seen = 0;
  std::vector<std::int64_t> directories{0};
  std::vector<bool> visited;
  while (!directories.empty()) {
    const std::int64_t dir = directories.back();
    directories.pop_back();
    const std::int64_t count = static_cast<std::int32_t>(t.U32(t.Node(dir) + 6));
    const std::int64_t first = static_cast<std::int32_t>(t.U32(t.Node(dir) + 10));
    for (std::int64_t child = first; child < first + count; ++child) {
      // Qt's binary search by hash for this child's name, over the directory's children only.
      std::int64_t l = 0, r = count - 1, sub = (l + r + 1) / 2;
      while (r != l) {
        const std::uint32_t h = t.Hash(first + sub);
        if (h == t.Hash(child)) break;
        if (t.Hash(child) < h) {
          r = sub - 1;
        } else {
          l = sub;
        }
        sub = (l + r + 1) / 2;
      }
      seen = seen + t.NameSum(child);
      if (static_cast<std::size_t>(child) >= visited.size()) visited.resize(child + 1);
      if (visited[child]) continue;
      visited[child] = true;
      const std::uint16_t flags = t.U16(t.Node(child) + 4);
      if (flags & 0x02) {
        directories.push_back(child);
        continue;
      }
      const std::int64_t payload =
          t.payloads + static_cast<std::int32_t>(t.U32(t.Node(child) + 10));
      const std::uint32_t length = t.U32(payload);
      if (length > 0) seen = seen + bytes[payload + 4] + bytes[payload + 3 + length];
      if (t.nodeSize == 22) seen = seen + t.U32(t.Node(child) + 18);  // the time of last change
    }
  }
  return 0;
}
