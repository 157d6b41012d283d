#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

// One currency of a day of the euro reference rates, as the feed writes it: its code and how
// many units of it one euro is worth.
struct EuroQuote {
  std::u16string code;
  std::u16string rate;
};

// The rate file of one day of euro reference rates: the date line from `day` (YYYY-MM-DD),
// "EUR 1", then for each quote its code and the euro value of one unit (1 / the quoted rate) in
// 17 significant digits, enough to read back as the same double; CR LF line ends. None when the
// day is no calendar date, there is no quote, or a code is not three capital letters or a rate
// not a plain positive number.
std::optional<std::string> EuroRatesFileText(std::u16string_view day,
                                             std::span<const EuroQuote> quotes);

}  // namespace velmora
