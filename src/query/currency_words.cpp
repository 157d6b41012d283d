#include "query/currency_words.h"

#include <algorithm>
#include <array>

#include "engine/unit_words.h"

namespace velmora {

namespace {

struct CurrencyWord {
  std::u16string_view word;  // as a key: small letters
  std::u16string_view code;
};

// Symbols: https://www.payinglobal.com/blog/a-guide-to-world-currency-symbols ($ € £ ¥ ₹ ₽)
// and https://academickids.com/encyclopedia/index.php/Currency_sign (฿ ₫ ₴ ₦ ₭ ₡), both as read on
// 2027-01-04. "$" and "¥" serve several currencies; the most traded is taken.
constexpr auto kCurrencyWords = std::to_array<CurrencyWord>({
    {u"$", u"USD"},
    {u"us$", u"USD"},
    {u"\u20AC", u"EUR"},
    {u"\u00A3", u"GBP"},
    {u"\u00A5", u"JPY"},
    {u"\u20B9", u"INR"},
    {u"\u20BD", u"RUB"},
    {u"\u0E3F", u"THB"},
    {u"\u20AB", u"VND"},
    {u"\u20B4", u"UAH"},
    {u"\u20A6", u"NGN"},
    {u"\u20AD", u"LAK"},
    {u"\u20A1", u"CRC"},
    {u"dollar", u"USD"},
    {u"dollars", u"USD"},
    {u"us dollar", u"USD"},
    {u"us dollars", u"USD"},
    {u"euro", u"EUR"},
    {u"euros", u"EUR"},
    {u"pound", u"GBP"},
    {u"pounds", u"GBP"},
    {u"pound sterling", u"GBP"},
    {u"pounds sterling", u"GBP"},
    {u"sterling", u"GBP"},
    {u"british pound", u"GBP"},
    {u"british pounds", u"GBP"},
    {u"yen", u"JPY"},
    {u"japanese yen", u"JPY"},
    {u"rupee", u"INR"},
    {u"rupees", u"INR"},
    {u"indian rupee", u"INR"},
    {u"indian rupees", u"INR"},
    {u"rouble", u"RUB"},
    {u"roubles", u"RUB"},
    {u"ruble", u"RUB"},
    {u"rubles", u"RUB"},
    {u"swiss franc", u"CHF"},
    {u"swiss francs", u"CHF"},
    {u"yuan", u"CNY"},
    {u"renminbi", u"CNY"},
    {u"canadian dollar", u"CAD"},
    {u"canadian dollars", u"CAD"},
    {u"australian dollar", u"AUD"},
    {u"australian dollars", u"AUD"},
});

}  // namespace

std::u16string_view CurrencyCodeFor(std::u16string_view text) {
  // Most texts are no currency's word: those are told without making their key.
  const char16_t first = text.empty() ? u'\0' : text[0];
  const char16_t folded = first >= u'A' && first <= u'Z' ? first - u'A' + u'a' : first;
  if (std::none_of(kCurrencyWords.begin(), kCurrencyWords.end(),
                   [&](const CurrencyWord& w) { return w.word[0] == folded; })) {
    return {};
  }
  const std::u16string key = UnitWordKey(text);
  const auto found = std::find_if(kCurrencyWords.begin(), kCurrencyWords.end(),
                                  [&](const CurrencyWord& w) { return w.word == key; });
  return found == kCurrencyWords.end() ? std::u16string_view() : found->code;
}

}  // namespace velmora
