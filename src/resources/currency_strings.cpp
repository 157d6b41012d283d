#include <array>

#include "resources/string_table.h"

namespace velmora {

namespace {

constexpr std::array<StringEntry, 6> kCurrencyStrings = {{
    {10, u"Copy "},
    {21,
     u"The currency exchange rate file does not exist. Please download the latest version from "},
    {22,
     u"Download is about to begin. Please make sure an Internet connection is connected and "
     u"ready."},
    {23, u"Rate File has been successfully downloaded."},
    {24, u"Rate File download has failed!"},
    {26, u"Unable to load the rate file. Please install the latest version of Velmora Standard."},
}};

}  // namespace

std::span<const StringEntry> CurrencyStrings() {
  return kCurrencyStrings;
}

}  // namespace velmora
