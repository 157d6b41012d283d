#include <gtest/gtest.h>

#include "platform/gradient_bands.h"
#include "platform/screen_metrics.h"

namespace velmora {
namespace {

TEST(FrameMetrics, ScaleLengthRoundsHalfAwayFromZero) {
  struct Case {
    int length;
    double dpi;
    int expected;
  };
  for (const Case c : {Case{14, 192, 28}, Case{14, 96, 14}, Case{2, 131, 3}, Case{30, 120, 38},
                       Case{-2, 131, -3}, Case{1, 144, 2}, Case{0, 192, 0}}) {
    EXPECT_EQ(ScaleLength(c.length, c.dpi), c.expected) << c.length << " at " << c.dpi;
  }
}

TEST(FrameMetrics, PointFontHeight) {
  EXPECT_EQ(PointFontHeight(90, 96), -12);
  EXPECT_EQ(PointFontHeight(90, 192), -24);
  EXPECT_EQ(PointFontHeight(80, 96), -11);  // 10.67 + 0.5
  EXPECT_EQ(PointFontHeight(90, 131), -16);
}

TEST(FrameMetrics, DialogUnitsUseQuarterWidthAndEighthHeight) {
  EXPECT_EQ(DialogUnitsToPixelsX(113, 7), 198);  // 197.75
  EXPECT_EQ(DialogUnitsToPixelsX(2, 6), 3);
  EXPECT_EQ(DialogUnitsToPixelsY(12, 15), 23);  // 22.5
  EXPECT_EQ(DialogUnitsToPixelsY(8, 15), 15);
}

TEST(FrameGradient, BandColoursMixFromStartTowardEnd) {
  const Rgb start{154, 170, 245};
  const Rgb end{222, 224, 253};
  EXPECT_EQ(GradientBandColour(start, end, 0), start);
  EXPECT_EQ(GradientBandColour(start, end, 32), (Rgb{188, 197, 249}));
  EXPECT_EQ(GradientBandColour(start, end, 63), (Rgb{220, 223, 252}));
}

TEST(FrameGradient, HorizontalBandsTileTheRectFromTheLeft) {
  const std::vector<GradientBand> bands =
      GradientBands({10, 0, 138, 5}, {0, 0, 0}, {64, 128, 255}, GradientDirection::Horizontal);
  ASSERT_EQ(bands.size(), 64u);
  EXPECT_EQ(bands[0].rect, (PixelRect{10, 0, 12, 5}));
  EXPECT_EQ(bands[63].rect, (PixelRect{136, 0, 138, 5}));
  EXPECT_EQ(bands[63].colour, (Rgb{63, 126, 251}));
  for (std::size_t i = 1; i < bands.size(); ++i) {
    EXPECT_EQ(bands[i].rect.left, bands[i - 1].rect.right);
  }
}

TEST(FrameGradient, VerticalBandsStartAtTheBottomAndEmptyBandsAreSkipped) {
  const std::vector<GradientBand> bands =
      GradientBands({0, 0, 4, 32}, {0, 0, 0}, {255, 255, 255}, GradientDirection::Vertical);
  ASSERT_EQ(bands.size(), 32u);  // a 32-pixel height leaves every other band empty
  EXPECT_EQ(bands.front().rect, (PixelRect{0, 31, 4, 32}));
  EXPECT_EQ(bands.front().colour, (Rgb{3, 3, 3}));  // band 1: band 0 is empty
  EXPECT_EQ(bands.back().rect, (PixelRect{0, 0, 4, 1}));
  EXPECT_TRUE(GradientBands({5, 5, 5, 9}, {}, {}, GradientDirection::Horizontal).empty());
}

}  // namespace
}  // namespace velmora
