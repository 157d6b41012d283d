#include "datafile/rcc_file_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "../support/temp_folder.h"

namespace velmora {
namespace {

using testing_support::ReadBytes;

const std::string kBuild = VELMORA_BUILD_DIR;

// The test library of tests/support/pictures, opened for damaging one field at a time.
class Rcc {
 public:
  Rcc() : bytes_(ReadBytes(kBuild + "/tests/test_pictures.rcc")) {}
  const std::string& bytes() const { return bytes_; }
  std::int64_t Tree() const { return Get32(8); }
  std::int64_t Node(int index) const { return Tree() + 22 * index; }
  // The first node of the root's children that is a file, not a folder.
  int FirstFile() const {
    const auto first = static_cast<int>(Get32(Node(0) + 10));
    for (int node = first; node < first + Get32(Node(0) + 6); ++node) {
      if (!(Get16(Node(node) + 4) & 2)) return node;
    }
    ADD_FAILURE() << "no file in the root";
    return first;
  }
  std::int64_t Get32(std::int64_t at) const {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes_[at + i]);
    return static_cast<std::int32_t>(v);
  }
  int Get16(std::int64_t at) const {
    return (static_cast<unsigned char>(bytes_[at]) << 8) |
           static_cast<unsigned char>(bytes_[at + 1]);
  }
  void Put32(std::int64_t at, std::uint32_t v) {
    for (int i = 3; i >= 0; --i, v >>= 8) bytes_[at + i] = static_cast<char>(v & 0xFF);
  }
  void Put16(std::int64_t at, int v) {
    bytes_[at] = static_cast<char>((v >> 8) & 0xFF);
    bytes_[at + 1] = static_cast<char>(v & 0xFF);
  }

 private:
  std::string bytes_;
};

TEST(RccFileCheckTest, LibrariesBuiltByRccAreSound) {
  for (const char* file : {"/tests/test_pictures.rcc", "/wLabels.rcc", "/wPlugs.rcc"}) {
    SCOPED_TRACE(file);
    const std::string bytes = ReadBytes(kBuild + file);
    ASSERT_GT(bytes.size(), 20u);
    EXPECT_TRUE(RccFileIsSound(bytes));
  }
}

TEST(RccFileCheckTest, NoTruncatedLibraryIsSound) {
  const Rcc rcc;
  for (std::size_t size = 0; size < rcc.bytes().size(); ++size) {
    ASSERT_FALSE(RccFileIsSound(std::string_view(rcc.bytes()).substr(0, size))) << size;
  }
}

TEST(RccFileCheckTest, OneDamagedFieldMakesTheLibraryUnsound) {
  struct Case {
    const char* name;
    std::function<void(Rcc&)> damage;
  };
  const Case cases[] = {
      {"magic", [](Rcc& r) { r.Put16(0, 'Q' << 8 | 'r'); }},
      {"version 0", [](Rcc& r) { r.Put32(4, 0); }},
      {"version 4", [](Rcc& r) { r.Put32(4, 4); }},
      {"unknown file flag", [](Rcc& r) { r.Put32(20, 0x08); }},
      {"tree past the end",
       [](Rcc& r) { r.Put32(8, static_cast<std::uint32_t>(r.bytes().size())); }},
      {"negative names offset", [](Rcc& r) { r.Put32(16, 0xFFFFFFF0u); }},
      {"root is a file", [](Rcc& r) { r.Put16(r.Node(0) + 4, 0); }},
      {"negative child count", [](Rcc& r) { r.Put32(r.Node(0) + 6, 0xFFFFFFFFu); }},
      {"children past the tree", [](Rcc& r) { r.Put32(r.Node(0) + 6, 1000); }},
      {"root its own child", [](Rcc& r) { r.Put32(r.Node(0) + 10, 0); }},
      {"name past the end", [](Rcc& r) { r.Put32(r.Node(r.FirstFile()), 0x7FFFFFF0u); }},
      {"name longer than the file",
       [](Rcc& r) { r.Put16(r.Get32(16) + r.Get32(r.Node(r.FirstFile())), 0xFFFF); }},
      {"payload past the end", [](Rcc& r) { r.Put32(r.Node(r.FirstFile()) + 10, 0x7FFFFFF0u); }},
      {"payload longer than the file",
       [](Rcc& r) { r.Put32(r.Get32(12) + r.Get32(r.Node(r.FirstFile()) + 10), 0xFFFFFFFFu); }},
      {"compressed file", [](Rcc& r) { r.Put16(r.Node(r.FirstFile()) + 4, 0x01); }},
      {"zstd file", [](Rcc& r) { r.Put16(r.Node(r.FirstFile()) + 4, 0x04); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rcc rcc;
    ASSERT_TRUE(RccFileIsSound(rcc.bytes()));
    c.damage(rcc);
    EXPECT_FALSE(RccFileIsSound(rcc.bytes()));
  }
}

// The largest picture that comes with the program has 826 bytes; 64 KiB is the most an entry
// may claim.
TEST(RccFileCheckTest, AnEntryOver64KiBMakesTheLibraryUnsound) {
  for (const std::uint32_t length : {60000u, 64u << 10, (64u << 10) + 1, 70000u}) {
    SCOPED_TRACE(length);
    Rcc rcc;
    rcc.Put32(rcc.Get32(12) + rcc.Get32(rcc.Node(rcc.FirstFile()) + 10), length);
    const std::string padded = rcc.bytes() + std::string(80000, '\0');
    EXPECT_EQ(RccFileIsSound(padded), length <= (64u << 10));
  }
}

TEST(RccFileCheckTest, ShortOrForeignBytesAreNotALibrary) {
  for (const std::string& bytes : {std::string(), std::string("qres"), std::string(19, 'q'),
                                   std::string("\xFF\xFE"
                                               "qres and more than twenty bytes")}) {
    EXPECT_FALSE(RccFileIsSound(bytes)) << bytes;
  }
}

}  // namespace
}  // namespace velmora
