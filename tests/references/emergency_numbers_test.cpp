#include <gtest/gtest.h>

#include <span>
#include <string>

#include "../support/temp_folder.h"
#include "references/emergency_numbers.h"

namespace velmora {
namespace {

const std::filesystem::path kFixtures = VELMORA_FIXTURES;

// The tree as indented lines, a red item marked with a star.
std::string Outline(const EmergencyTree& tree, std::span<const EmergencyNode> nodes,
                    int depth = 0) {
  std::string text;
  for (const EmergencyNode& node : nodes) {
    const std::u16string_view name = tree.Text(node);
    text += std::string(2 * depth, ' ') + std::string(name.begin(), name.end()) +
            (node.worldwide ? " *" : "") + "\n";
    text += Outline(tree, tree.Children(node), depth + 1);
  }
  return text;
}

std::string Outline(const EmergencyTree& tree) {
  return Outline(tree, tree.Top());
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

// More countries than the first name index holds, in reverse order, each named again later under
// another region: they stay where they first came, sorted, each with all its services.
TEST(EmergencyNumbers, ManyCountriesOutOfOrderComeOutSortedWithAllTheirServices) {
  constexpr int kCountries = 600;
  const auto name = [](int i) { return std::to_string(1000 + i); };
  std::string lines;
  for (int i = kCountries - 1; i >= 0; --i) {
    lines += "South\tC" + name(i) + "\tPolice\t" + name(i) + "\r\n";
  }
  for (int i = 0; i < kCountries; ++i) {
    lines += "North\tC" + name(i) + "\tFire\t" + name(i) + "\r\n";
  }
  const testing_support::TempFolder folder;
  const auto file =
      folder.Write(kEmergencyNumbersFile,
                   testing_support::Utf16Bytes(std::u16string(lines.begin(), lines.end())));

  std::string expected =
      "Worldwide\n  GSM Emergency: 112 *\n  Satellite Emergency: 767 *\nNorth\nSouth\n";
  for (int i = 0; i < kCountries; ++i) {
    expected += "  C" + name(i) + "\n    Fire: " + name(i) + "\n    Police: " + name(i) + "\n";
  }
  EXPECT_EQ(Outline(ReadEmergencyTree(file)), expected);
}

TEST(EmergencyNumbers, WithoutTheFileOnlyTheWorldwideBranch) {
  EXPECT_EQ(Outline(ReadEmergencyTree(kFixtures / "missing.dat")),
            "Worldwide\n  GSM Emergency: 112 *\n  Satellite Emergency: 767 *\n");
}

}  // namespace
}  // namespace velmora
