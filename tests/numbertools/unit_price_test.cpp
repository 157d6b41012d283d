#include "numbertools/unit_price.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/utf8.h"

namespace velmora {
namespace {

class FakeLocale : public LocaleSource {
 public:
  LocaleNumberFields NumberFields() const override { return fields; }
  LocaleNumberFields fields;
};

TEST(UnitPrice, RowTextsAsTheListShowsThem) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    double price, quantity;
    const char* row;
    const char* unit;
  };
  const std::vector<Case> cases = {
      {0, 0, "0.00 for 0.00", "0.00"},        {3.49, 12, "3.49 for 12.00", "0.29"},
      {1, 8, "1.00 for 8.00", "0.13"},      // 0.125 plus 1e-10 rounds up
      {2.675, 1, "2.67 for 1.00", "2.68"},  // 2.675 alone formats as 2.67
      {5, -2, "5.00 for -2.00", "0.00"},      {-3, 2, "-3.00 for 2.00", "-1.50"},
      {kInf, 2, "\u221E for 2.00", "\u221E"}, {kInf, kInf, "\u221E for \u221E", "NaN"},
      {1, kInf, "1.00 for \u221E", "0.00"},
  };
  const FakeLocale locale;
  for (const Case& c : cases) {
    const Product product{u"x", c.price, c.quantity};
    EXPECT_EQ(ToUtf8(PriceForQuantityText(product, locale)), c.row);
    EXPECT_EQ(ToUtf8(UnitPriceText(product, false, locale)), c.unit);
  }
  EXPECT_EQ(UnitPrice(1, 8), 1.0 / 8 + 1e-10);
}

TEST(UnitPrice, GroupedUnitPricesFollowTheLocale) {
  FakeLocale locale;
  locale.fields.decimalSeparator = u",";
  locale.fields.thousandSeparator = u".";
  EXPECT_EQ(ToUtf8(UnitPriceText({u"x", 123456.7, 1}, true, locale)), "123.456,70");
  EXPECT_EQ(ToUtf8(UnitPriceText({u"x", 123456.7, 1}, false, locale)), "123456.70");
}

TEST(UnitPrice, DefaultSlotsAreNumberedFromOne) {
  for (int slot = 0; slot < kProductCount; ++slot) {
    const Product product = DefaultProduct(slot);
    EXPECT_EQ(ToUtf8(product.name), "Product " + std::to_string(slot + 1));
    EXPECT_EQ(product.price, 0);
    EXPECT_EQ(product.quantity, 0);
  }
}

}  // namespace
}  // namespace velmora
