#include "resources/string_table.h"

#include <array>

namespace velmora {

namespace {

using AreaTable = std::span<const StringEntry> (*)();

constexpr std::array<AreaTable, 1> kAreaTables = {&ShellStrings};

}  // namespace

std::u16string_view LoadResourceString(int id) {
  for (AreaTable table : kAreaTables) {
    for (const StringEntry& entry : table()) {
      if (entry.id == id) return entry.text;
    }
  }
  return {};
}

}  // namespace velmora
