#include "calculators/tip.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calculator_test_support.h"

namespace velmora {
namespace {

using testing::Utf8;

TEST(ComputeTip, AddsTheTipAndSplitsTheTotal) {
  const TipResult result = ComputeTip(100, 18, 4);
  EXPECT_EQ(result.total, (18 * 0.01 + 1) * 100);
  EXPECT_EQ(result.tip, 18 * 0.01 * 100);
  EXPECT_EQ(result.perPerson, result.total / 4);
}

TEST(TipText, ShowsThreeLinesOfTwoDecimals) {
  EXPECT_EQ(Utf8(TipText(80, 15, 1, testing::English())),
            "Total to pay: 92.00\nTip amount: 12.00\nTotal per person: 92.00");
  EXPECT_EQ(Utf8(TipText(100, 18, 4, testing::English())),
            "Total to pay: 118.00\nTip amount: 18.00\nTotal per person: 29.50");
  EXPECT_EQ(Utf8(TipText(0, 15, 1, testing::English())),
            "Total to pay: 0.00\nTip amount: 0.00\nTotal per person: 0.00");
  EXPECT_EQ(Utf8(TipText(-10, -10, -1, testing::English())),
            "Total to pay: -9.00\nTip amount: 1.00\nTotal per person: 9.00");
}

TEST(TipText, NoPeopleAndInfiniteAmountsReadAsText) {
  EXPECT_EQ(Utf8(TipText(80, 15, 0, testing::English())),
            "Total to pay: 92.00\nTip amount: 12.00\nTotal per person: -");
  EXPECT_EQ(Utf8(TipText(INFINITY, -100, 2, testing::English())),
            "Total to pay: NaN\nTip amount: -\u221E\nTotal per person: NaN");
}

}  // namespace
}  // namespace velmora
