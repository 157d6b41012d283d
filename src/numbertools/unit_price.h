#pragma once

#include <string>

#include "engine/locale_source.h"

namespace velmora {

// One product of the price comparison.
struct Product {
  std::u16string name;
  double price = 0;
  double quantity = 0;
};

inline constexpr int kProductCount = 4;

// Slot `slot` (0 to 3) as it opens and after "Clear All": "Product 1" .. "Product 4", zeros.
Product DefaultProduct(int slot);

// price / quantity + 1e-10 when the quantity is above 0 (the small addend makes a half cent
// round up), otherwise 0.
double UnitPrice(double price, double quantity);

// "%.02f for %.02f" of the price and the quantity, the point "," where `locale` writes a decimal
// comma.
std::u16string PriceForQuantityText(const Product& product, const LocaleSource& locale);

// The unit price as a monetary amount (FormatMoneyText).
std::u16string UnitPriceText(const Product& product, bool groupDigits, const LocaleSource& locale);

}  // namespace velmora
