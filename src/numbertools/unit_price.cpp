#include "numbertools/unit_price.h"

#include <string>

#include "engine/number_text.h"
#include "resources/numbertools_resources.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

constexpr int kAmountDecimals = 2;
constexpr double kRoundingAddend = 1e-10;

}  // namespace

Product DefaultProduct(int slot) {
  const std::string number = std::to_string(slot + 1);
  return {std::u16string(LoadResourceString(kStrDefaultProduct)) +
              std::u16string(number.begin(), number.end()),
          0, 0};
}

double UnitPrice(double price, double quantity) {
  return quantity > 0 ? price / quantity + kRoundingAddend : 0;
}

std::u16string PriceForQuantityText(const Product& product, const LocaleSource& locale) {
  return WithDecimalPoint(FixedText(product.price, kAmountDecimals), locale) +
         std::u16string(LoadResourceString(kStrPriceFor)) +
         WithDecimalPoint(FixedText(product.quantity, kAmountDecimals), locale);
}

std::u16string UnitPriceText(const Product& product, bool groupDigits, const LocaleSource& locale) {
  return FormatMoneyText(UnitPrice(product.price, product.quantity), groupDigits, locale);
}

}  // namespace velmora
