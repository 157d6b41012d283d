#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "../support/temp_folder.h"
#include "datafile/data_file.h"
#include "references/area_codes.h"
#include "references/country_codes.h"
#include "references/dialing_codes.h"
#include "references/emergency_numbers.h"
#include "references/table_rows.h"
#include "references/wire_gauges.h"

namespace velmora {
namespace {

using testing_support::TempFolder;

struct Reader {
  const char* name;
  // What the reader makes of a file: its rows (the regions after "Worldwide" for the tree).
  std::function<std::size_t(const std::filesystem::path&)> read;
  std::size_t hugeLineRows;  // the fixed-column readers cut a long line and keep it
};

const std::vector<Reader> kReaders = {
    {"dialing codes", [](const auto& p) { return ReadDialingCodes(p).size(); }, 1},
    {"country codes", [](const auto& p) { return ReadCountryCodes(p).size(); }, 1},
    {"area codes", [](const auto& p) { return ReadAreaCodes(p).Countries().size(); }, 0},
    {"emergency", [](const auto& p) { return ReadEmergencyTree(p).Top().size() - 1; }, 0},
    {"header table",
     [](const auto& p) {
       TableRows rows;
       LoadHeaderTable(p, rows, WireGaugesTable().columns);
       return rows.rows.size();
     },
     0},
};

std::string Utf16(std::u16string_view text) {
  return testing_support::Utf16Bytes(text);
}

TEST(BadData, NoReaderCrashesOrHangsOnFilesThatAreNotTheirs) {
  const TempFolder folder;
  std::string binary;
  for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>((i * 7919) % 256));
  std::filesystem::create_directory(folder.path() / "folder.dat");
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"binary.dat", binary},
      {"empty.dat", ""},
      {"mark.dat", "\xFF\xFE"},
      {"huge-line.dat", std::string(kMaxDataFileBytes, 'x')},  // the largest file read
      {"huge-tabs.dat", std::string(1 << 20, '\t')},
      {"odd-utf16.dat", Utf16(u"a\tb\tc\td\r\n") + "\x41"},
      {"cr-only-utf16.dat", Utf16(std::u16string(100000, u'\r'))},
  };
  for (const Case& c : cases) folder.Write(c.name, c.bytes);
  for (const Reader& reader : kReaders) {
    SCOPED_TRACE(reader.name);
    for (const Case& c : cases) reader.read(folder.path() / c.name);
    EXPECT_EQ(reader.read(folder.path() / "folder.dat"), 0u);
    EXPECT_EQ(reader.read(folder.path() / "empty.dat"), 0u);
    EXPECT_EQ(reader.read(folder.path() / "huge-line.dat"), reader.hugeLineRows);
  }
}

TEST(BadData, AUtf16FileWithAnOddByteKeepsItsLines) {
  const TempFolder folder;
  const auto path = folder.Write(
      "odd.dat", Utf16(u"Europe\tFrance\tPolice\t17\r\nAsia\tJapan\tPolice\t110\r\n") + "\x41");
  EXPECT_EQ(ReadEmergencyTree(path).Top().size(), 3u);
  const auto cities = folder.Write("cities.dat", Utf16(u"Bern\tSwitzerland\t31\r\n") + "\x01");
  EXPECT_EQ(ReadAreaCodes(cities).CitiesOf(u"Switzerland").size(), 1u);
}

TEST(BadData, AnEightBitFileReadInPlaceAsUtf16ShowsNoUsableEntries) {
  const TempFolder folder;
  const auto path =
      folder.Write("cities.dat", "Bern\tSwitzerland\t31\r\nBasel\tSwitzerland\t61\r\n");
  for (const std::u16string& country : ReadAreaCodes(path).Countries()) {
    EXPECT_NE(country, u"Switzerland");
  }
}

}  // namespace
}  // namespace velmora
