// The rate file reader on any file, and the rate text reader checked against strtod.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "c_number.h"
#include "currency/rate_file_check.h"
#include "currency/rate_table.h"
#include "datafile/data_file.h"
#include "fuzz_support.h"

namespace {

using namespace velmora;
using velmora::fuzz::Require;

// The rate text's limit.
constexpr std::size_t kRateTextLimit = 63;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchFolder folder;
  const std::filesystem::path file = folder.path() / "zqrCurRates.dat";
  const std::string_view bytes = fuzz::AsText(data, size);
  fuzz::WriteWhole(file, bytes);

  RateTable table(file);
  const RateDate before = table.Date();
  const bool loaded = table.Load();
  Require(!loaded || DecodeDataBytes(bytes).has_value(), "a rate file loads only when it decodes");
  if (!loaded) {
    Require(table.AllRates().empty() && table.Date().year == before.year &&
                table.Date().day == before.day,
            "a failed load keeps the date and holds no rates");
  }
  Require(!loaded || !table.Problem(), "a file with a line that can't stand does not load");
  Require(!LooksLikeRateFile(bytes) || loaded, "a file a download would keep loads");
  Require(table.Date().dayOfWeek <= 6, "the day of week is a weekday");
  // The factors between the rates furthest apart are the largest and the smallest.
  std::u16string_view smallest;
  std::u16string_view largest;
  for (const auto& [code, rate] : table.AllRates()) {
    Require(!code.empty() && code.size() <= 3, "a code has one to three characters");
    Require(rate == 0 || (std::isnormal(rate) && rate > 0), "a rate is unknown or positive");
    Require(table.Rate(code) == rate, "a rate is found");
    if (rate == 0) continue;
    if (smallest.empty() || std::fabs(rate) < std::fabs(table.Rate(smallest))) smallest = code;
    if (largest.empty() || std::fabs(rate) > std::fabs(table.Rate(largest))) largest = code;
  }
  for (const auto& [code, rate] : table.AllRates()) {
    if (rate == 0) continue;
    for (const std::u16string_view extreme : {smallest, largest}) {
      Require(
          std::isnormal(table.Factor(code, extreme)) && std::isnormal(table.Factor(extreme, code)),
          "a factor is normal");
    }
  }

  const std::u16string text = fuzz::WidenBytes(bytes);
  const double rate = ReadRateText(text);
  const auto expected =
      fuzz::CNumber(fuzz::NarrowForC(std::u16string_view(text).substr(0, kRateTextLimit)), 0.0);
  Require(expected ? rate == *expected : (rate == 0 || std::fabs(rate) < DBL_MIN),
          "a rate text reads as strtod reads it");
  return 0;
}
