#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

struct Folders;

inline constexpr char kRateFileName[] = "zqrCurRates.dat";
inline constexpr char kRateTempName[] = "zqrCurRates.tmp";
// Kept beside a downloaded rate file: where it came from.
inline constexpr char kRateRecordName[] = "zqrCurRates.src";

// The daily euro reference rates of the European Central Bank.
inline constexpr char16_t kDefaultRateUrl[] =
    u"https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml";
inline constexpr char16_t kDefaultWebSite[] = u"www.velmora.example";

enum class RateOrigin { Shipped, Documents, Downloaded };

// Where the rates in use come from.
struct RateSource {
  std::filesystem::path file;
  RateOrigin origin = RateOrigin::Shipped;
  std::u16string address;  // for a download: the address it came from
};

// The rate file the screens read: the documents folder's copy when it exists, else the one that
// comes with the program. A documents copy counts as downloaded while the record of its download
// still matches its text, so a file put there by other means is never taken for the download.
RateSource FindRateSource(const Folders& folders);

// The record of a download from `address` whose rate file now lies at `rateFile`; empty when that
// file can't be read.
std::string DownloadRecord(std::u16string_view address, const std::filesystem::path& rateFile);

// How About Rates and the command line name the source.
std::u16string RateSourceText(const RateSource& source);

}  // namespace velmora
