#include <array>

#include "resources/string_table.h"

namespace velmora {

namespace {

constexpr std::array<StringEntry, 14> kShellStrings = {{
    {3, u"From:"},
    {4, u"To:"},
    {100, u"(Unlimited)"},
    {101, u"2"},
    {102, u"4"},
    {103, u"6"},
    {104, u"8"},
    {128, u"Velmora Standard"},
    {40009, u"Clear All"},
    {40090, u"About"},
    {59280, u"Done"},
    {59281, u"Cancel"},
    {59282, u"Menu"},
    {59283, u"Unit"},
}};

}  // namespace

std::span<const StringEntry> ShellStrings() {
  return kShellStrings;
}

}  // namespace velmora
