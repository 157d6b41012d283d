#include "platform/text_contrast.h"

#include <gtest/gtest.h>

#include <array>

namespace velmora {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

TEST(TextContrast, LuminanceAndRatioFollowWcag) {
  EXPECT_DOUBLE_EQ(RelativeLuminance(kBlack), 0.0);
  EXPECT_DOUBLE_EQ(RelativeLuminance(kWhite), 1.0);
  EXPECT_NEAR(RelativeLuminance({255, 0, 0}), 0.2126, 1e-9);
  EXPECT_NEAR(RelativeLuminance({128, 128, 128}), 0.2159, 1e-4);            // the curve, not 0.5
  EXPECT_NEAR(RelativeLuminance({10, 10, 10}), 10 / 255.0 / 12.92, 1e-12);  // the linear foot
  EXPECT_DOUBLE_EQ(ContrastRatio(kBlack, kWhite), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(kWhite, kBlack), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio({90, 20, 200}, {90, 20, 200}), 1.0);
  // The grey that just misses 4.5:1 on white, and the one that just makes it.
  EXPECT_LT(ContrastRatio({119, 119, 119}, kWhite), kTextContrast);
  EXPECT_GE(ContrastRatio({118, 118, 118}, kWhite), kTextContrast);
}

TEST(TextContrast, ThePaletteTextStaysWhereItReadsElseBlackOrWhite) {
  struct Case {
    Rgb background;
    Rgb preferred;
    Rgb expected;
  };
  for (const Case& c : {
           Case{{207, 217, 246}, {0, 0, 0}, {0, 0, 0}},           // light look: kept
           Case{{207, 217, 246}, {20, 30, 90}, {20, 30, 90}},     // a dark text: kept
           Case{{207, 217, 246}, {240, 240, 240}, kBlack},        // dark palette's text
           Case{{35, 35, 35}, {240, 240, 240}, {240, 240, 240}},  // on a dark base: kept
           Case{{35, 35, 35}, {0, 0, 0}, kWhite},                 // black pictures there
           Case{{42, 130, 218}, {0, 0, 0}, {0, 0, 0}},            // 5.0:1, kept
           Case{{128, 128, 128}, {150, 150, 150}, kBlack},        // mid grey: black wins
           Case{{90, 90, 90}, {100, 100, 100}, kWhite},           // darker grey: white wins
       }) {
    const std::array<Rgb, 1> backgrounds = {c.background};
    const Rgb got = TextColourOn(backgrounds, c.preferred);
    EXPECT_EQ(got, c.expected) << int(c.background.red) << "," << int(c.background.green) << ","
                               << int(c.background.blue) << " text " << int(c.preferred.red);
  }
}

// On a gradient the text must read on its every band: a preferred colour that reads on one end
// only is not kept, and black or white is picked for the worst band.
TEST(TextContrast, GradientsAreJudgedByTheirWorstBand) {
  EXPECT_EQ(TextColourOnGradient({154, 170, 245}, {222, 224, 253}, kBlack), kBlack);
  EXPECT_EQ(TextColourOnGradient({154, 170, 245}, {222, 224, 253}, {240, 240, 240}), kBlack);
  const Rgb blueGrey{90, 90, 140};
  EXPECT_GE(ContrastRatio(blueGrey, kWhite), kTextContrast);
  EXPECT_LT(ContrastRatio(blueGrey, {120, 120, 120}), kTextContrast);
  EXPECT_EQ(TextColourOnGradient(kWhite, {120, 120, 120}, blueGrey), kBlack);
  EXPECT_EQ(TextColourOnGradient({0, 0, 0}, {60, 60, 60}, kBlack), kWhite);
}

}  // namespace
}  // namespace velmora
