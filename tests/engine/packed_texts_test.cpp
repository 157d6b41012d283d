#include "engine/packed_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

// Empty texts, one at each end, and units beyond ASCII, as the size tables have them.
constexpr std::array<std::u16string_view, 5> kTexts = {u"", u"32A", u"2\u00BD", u"", u"F95"};
constexpr auto kPacked = PackTexts<kTexts>();

TEST(PackedTexts, ReadOutAsTheTextsTheyWereMadeFrom) {
  static_assert(kPacked.units.size() == 8, "only the texts' own units are kept");
  constexpr TextList list(kPacked);
  static_assert(list[2] == u"2\u00BD");
  ASSERT_EQ(list.size(), kTexts.size());
  std::vector<std::u16string_view> read(list.begin(), list.end());
  EXPECT_EQ(read, std::vector<std::u16string_view>(kTexts.begin(), kTexts.end()));
}

}  // namespace
}  // namespace velmora
