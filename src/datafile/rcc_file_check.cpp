#include "datafile/rcc_file_check.h"

#include <cstdint>
#include <vector>

namespace velmora {

namespace {

constexpr std::int64_t kHeaderSize = 20;
constexpr std::int64_t kFlagsSize = 4;  // the header's file flags, from version 3 on
constexpr std::uint16_t kDirectory = 0x02;
constexpr std::uint32_t kCompressedFlags = 0x01 | 0x04;  // zlib, zstd

// Big-endian reads at checked positions.
class Bytes {
 public:
  explicit Bytes(std::string_view bytes) : bytes_(bytes) {}
  std::int64_t size() const { return static_cast<std::int64_t>(bytes_.size()); }
  bool Holds(std::int64_t at, std::int64_t length) const {
    return at >= 0 && length >= 0 && at <= size() && length <= size() - at;
  }
  std::uint32_t U32(std::int64_t at) const {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | Byte(at + i);
    return v;
  }
  std::int32_t I32(std::int64_t at) const { return static_cast<std::int32_t>(U32(at)); }
  std::uint16_t U16(std::int64_t at) const {
    return static_cast<std::uint16_t>((Byte(at) << 8) | Byte(at + 1));
  }

 private:
  std::uint32_t Byte(std::int64_t at) const {
    return static_cast<unsigned char>(bytes_[static_cast<std::size_t>(at)]);
  }
  std::string_view bytes_;
};

class TreeCheck {
 public:
  TreeCheck(const Bytes& bytes, std::int64_t tree, std::int64_t names, std::int64_t payloads,
            std::int64_t nodeSize)
      : bytes_(bytes), tree_(tree), names_(names), payloads_(payloads), nodeSize_(nodeSize) {
    nodeCount_ = (bytes_.size() - tree_) / nodeSize_;
  }

  bool Run() {
    if (nodeCount_ < 1 || !(bytes_.U16(Node(0) + 4) & kDirectory)) return false;
    std::vector<bool> checked(static_cast<std::size_t>(nodeCount_), false);
    std::vector<std::int64_t> directories{0};
    while (!directories.empty()) {
      const std::int64_t dir = directories.back();
      directories.pop_back();
      const std::int64_t count = bytes_.I32(Node(dir) + 6);
      const std::int64_t first = bytes_.I32(Node(dir) + 10);
      if (count < 0 || (count > 0 && first <= dir) || first + count > nodeCount_) return false;
      for (std::int64_t child = first; child < first + count; ++child) {
        if (checked[static_cast<std::size_t>(child)]) continue;
        checked[static_cast<std::size_t>(child)] = true;
        if (!NameFits(child)) return false;
        const std::uint16_t flags = bytes_.U16(Node(child) + 4);
        if (flags & kDirectory) {
          directories.push_back(child);
        } else if ((flags & kCompressedFlags) || !PayloadFits(child)) {
          return false;
        }
      }
    }
    return true;
  }

 private:
  std::int64_t Node(std::int64_t index) const { return tree_ + index * nodeSize_; }

  // Length, hash and the UTF-16 characters.
  bool NameFits(std::int64_t node) const {
    const std::int64_t at = names_ + bytes_.I32(Node(node));
    if (at < names_ || !bytes_.Holds(at, 6)) return false;
    return bytes_.Holds(at + 6, 2 * static_cast<std::int64_t>(bytes_.U16(at)));
  }

  // Length, then the bytes.
  bool PayloadFits(std::int64_t node) const {
    const std::int64_t at = payloads_ + bytes_.I32(Node(node) + 10);
    if (at < payloads_ || !bytes_.Holds(at, 4)) return false;
    return bytes_.U32(at) <= kMaxPictureBytes && bytes_.Holds(at + 4, bytes_.U32(at));
  }

  const Bytes& bytes_;
  std::int64_t tree_, names_, payloads_, nodeSize_;
  std::int64_t nodeCount_ = 0;
};

}  // namespace

bool RccFileIsSound(std::string_view raw) {
  const Bytes bytes(raw);
  if (bytes.size() < kHeaderSize || raw.substr(0, 4) != "qres") return false;
  const std::int32_t version = bytes.I32(4);
  if (version < 1 || version > 3) return false;
  if (version >= 3 && (!bytes.Holds(kHeaderSize, kFlagsSize) ||
                       (bytes.U32(kHeaderSize) & ~kCompressedFlags) != 0)) {
    return false;
  }
  const std::int64_t tree = bytes.I32(8);
  const std::int64_t payloads = bytes.I32(12);
  const std::int64_t names = bytes.I32(16);
  for (const std::int64_t offset : {tree, payloads, names}) {
    if (offset < 0 || offset >= bytes.size()) return false;
  }
  // Each node: name offset, flags, then child count and first child or locale and payload
  // offset; from version 2 on the time of last change follows.
  const std::int64_t nodeSize = version >= 2 ? 22 : 14;
  return TreeCheck(bytes, tree, names, payloads, nodeSize).Run();
}

}  // namespace velmora
