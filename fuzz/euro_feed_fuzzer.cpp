// What a download makes of any body: the euro reference rates feed turned into a rate file, or a
// rate file of the program's own form kept as it is; either then loads as the rate file.
#include <QByteArray>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "currency/net/euro_feed.h"
#include "currency/rate_file_check.h"
#include "currency/rate_table.h"
#include "fuzz_support.h"

namespace {

using namespace velmora;
using velmora::fuzz::Require;

std::string_view View(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

  const auto converted = EuroFeedRateFile(body);
  const auto kept = RateFileFromBody(body);
  if (converted) {
    Require(converted->size() >= 17 && converted->substr(8, 9) == "\r\nEUR 1\r\n",
            "a converted feed starts with its day and EUR 1");
    Require(kept.has_value() == LooksLikeRateFile(*converted), "a feed counts when its file does");
    if (kept) Require(View(*kept) == *converted, "a feed gives the file made of it");
  } else {
    Require(kept.has_value() == LooksLikeRateFile(View(body)), "a body counts when it is a file");
    if (kept) Require(*kept == body, "a rate file is kept byte for byte");
  }
  if (!kept) return 0;

  RateTable table(fuzz::WriteInput("zqrCurRates.dat", View(*kept)));
  Require(table.Load(), "what a download keeps loads as the rate file");
  Require(!table.AllRates().empty(), "it holds rates");
  const auto& [first, firstRate] = *table.AllRates().begin();
  for (const auto& [code, rate] : table.AllRates()) {
    if (rate == 0 || firstRate == 0) continue;
    Require(std::isnormal(table.Factor(code, first)) && std::isnormal(table.Factor(first, code)),
            "every factor is normal");
  }
  if (converted) Require(table.Rate(u"EUR") == 1, "a feed's file quotes the euro at 1");
  return 0;
}
