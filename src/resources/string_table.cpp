#include "resources/string_table.h"

#include <array>

namespace velmora {

namespace {

using AreaTable = std::span<const StringEntry> (*)();

constexpr std::array<AreaTable, 2> kAreaTables = {&ShellStrings, &CurrencyStrings};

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
