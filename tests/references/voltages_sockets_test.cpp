#include "references/voltages_sockets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

TEST(SocketTypesTest, ThirteenTypesAToMNumberTheirPicturesInTurn) {
  std::vector<int> pictures;
  for (std::size_t row = 0; row < kSocketTypes.size(); ++row) {
    const SocketType& type = kSocketTypes[row];
    SCOPED_TRACE(row);
    EXPECT_EQ(type.name, u"Type " + std::u16string(1, static_cast<char16_t>(u'A' + row)));
    // A and B show the socket and its plug, every other type one picture.
    EXPECT_EQ(type.secondIcon != 0, row < 2);
    pictures.push_back(type.mainIcon);
    if (type.secondIcon != 0) pictures.push_back(type.secondIcon);
  }
  ASSERT_EQ(kSocketTypes.size(), 13u);
  for (std::size_t i = 0; i < pictures.size(); ++i)
    EXPECT_EQ(pictures[i], 101 + static_cast<int>(i));
  EXPECT_EQ(pictures.size(), 15u);
}

}  // namespace
}  // namespace velmora
