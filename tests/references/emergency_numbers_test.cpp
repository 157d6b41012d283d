#include <gtest/gtest.h>

#include <string>

#include "references/emergency_numbers.h"

namespace velmora {
namespace {

const std::filesystem::path kFixtures = VELMORA_FIXTURES;

// The tree as indented lines, a red item marked with a star.
std::string Outline(const std::vector<EmergencyItem>& items, int depth = 0) {
  std::string text;
  for (const EmergencyItem& item : items) {
    text += std::string(2 * depth, ' ') + std::string(item.text.begin(), item.text.end()) +
            (item.worldwide ? " *" : "") + "\n";
    text += Outline(item.children, depth + 1);
  }
  return text;
}

TEST(EmergencyNumbers, RegionsCountriesAndServicesSortedBelowTheWorldwideNumbers) {
  EXPECT_EQ(Outline(ReadEmergencyTree(kFixtures / kEmergencyNumbersFile)),
            "Worldwide\n"
            "  GSM Emergency: 112 *\n"
            "  Satellite Emergency: 767 *\n"
            "Africa\n"
            "  Egypt\n"  // listed under Asia too, it stays where it first came
            "    Ambulance: 123\n"
            "    Police: 122\n"
            "Asia\n"
            "  Japan\n"
            "    Police: 110\n"
            "Europe\n"
            "  France\n"
            "    Ambulance: 15\n"
            "    Police: 17\n"
            "    Police: 17\n"
            "  Germany\n"  // a line without a number adds no service
            "Oceania\n");
}

TEST(EmergencyNumbers, WithoutTheFileOnlyTheWorldwideBranch) {
  EXPECT_EQ(Outline(ReadEmergencyTree(kFixtures / "missing.dat")),
            "Worldwide\n  GSM Emergency: 112 *\n  Satellite Emergency: 767 *\n");
}

}  // namespace
}  // namespace velmora
