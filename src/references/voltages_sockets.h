#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "datafile/list_view_sink.h"
#include "references/header_table_layout.h"
#include "resources/references_resources.h"

namespace velmora {

inline constexpr std::string_view kVoltPlugsFile = "VoltPlugs.dat";
inline constexpr std::string_view kSocketsLibrary = "wPlugs.rcc";
// The spinner's two views: the voltage table, then the socket types.
inline constexpr int kVoltageViewCount = 2;

// The voltage table's columns: country, voltage, frequency, socket types.
inline constexpr std::array<ColumnSpec, 4> kVoltPlugsColumns = {{
    {110, ColumnAlign::Left},
    {70, ColumnAlign::Left},
    {50, ColumnAlign::Right},
    {90, ColumnAlign::Left},
}};
// The voltage table, the spinner's first view.
inline constexpr std::array<HeaderTableLayout, 1> kVoltPlugsTables = {
    {{kStrVoltageViewFirst, kVoltPlugsFile, kVoltPlugsColumns}}};

// One socket type of the picture list: its picture, an optional second one and its name.
struct SocketType {
  std::uint16_t mainIcon;
  std::uint16_t secondIcon;  // 0 for none
  std::u16string_view name;
};

// Types A and B show the socket and its plug; the others the socket alone.
inline constexpr std::array<SocketType, 13> kSocketTypes = {{
    {101, 102, u"Type A"},
    {103, 104, u"Type B"},
    {105, 0, u"Type C"},
    {106, 0, u"Type D"},
    {107, 0, u"Type E"},
    {108, 0, u"Type F"},
    {109, 0, u"Type G"},
    {110, 0, u"Type H"},
    {111, 0, u"Type I"},
    {112, 0, u"Type J"},
    {113, 0, u"Type K"},
    {114, 0, u"Type L"},
    {115, 0, u"Type M"},
}};

}  // namespace velmora
