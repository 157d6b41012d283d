#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "numbertools/ui/price_comparison_dialog.h"
#include "numbertools/ui/product_entry_dialog.h"
#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/page_stack.h"
#include "platform/soft_key_bar.h"
#include "resources/numbertools_resources.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

using testing::PressEnter;
using testing::Pump;
using testing::ScreenWorld;
using testing::Step;
using testing::TypeOver;

PriceComparisonDialog& Prices(FullScreenDialog& page) {
  return static_cast<PriceComparisonDialog&>(page);
}
ProductEntryDialog& Entry(FullScreenDialog& page) {
  EXPECT_EQ(page.templateId(), ProductEntryDlg::kId);
  return static_cast<ProductEntryDialog&>(page);
}

QStringList Row(const PriceComparisonDialog& d, int slot) {
  const ProductRowText row = d.rowText(slot);
  return {row.name, row.priceForQuantity, row.unitPrice};
}

// Types a product into the entry page and ends it with `end`; then, once the entry has ended,
// runs `next` on the prices page below it.
Step EnterProduct(const QString& price, const QString& quantity, const QString& name, int end,
                  std::function<void(PriceComparisonDialog&)> next) {
  return [=](FullScreenDialog& page) {
    ProductEntryDialog& entry = Entry(page);
    TypeOver(entry.priceField(), price);
    TypeOver(entry.quantityField(), quantity);
    TypeOver(entry.nameField(), name);
    PageStack* stack = entry.pageStack();
    entry.sendCommand(end);
    QTimer::singleShot(0, [stack, next] {
      ASSERT_EQ(stack->depth(), 1);
      next(Prices(*stack->top()));
    });
  };
}

class PricesTest : public ::testing::Test {
 protected:
  ScreenWorld world;
};

TEST_F(PricesTest, OpensWithFourDefaultProductsAndTheFirstSelected) {
  world.Run<PriceComparisonDialog>([](PriceComparisonDialog& d) {
    ASSERT_EQ(d.list()->rowCount(), 4);
    for (int slot = 0; slot < 4; ++slot) {
      EXPECT_EQ(Row(d, slot),
                (QStringList{QStringLiteral("Product %1").arg(slot + 1), "0.00 for 0.00", "0.00"}));
    }
    EXPECT_EQ(d.list()->selectedRow(), 0);
    EXPECT_EQ(QApplication::focusWidget(), d.list());
    EXPECT_EQ(d.menuBar()->keyText(1), "Clear All");
    EXPECT_EQ(d.list()->geometry(), d.client()->rect());
  });
}

TEST_F(PricesTest, EnterEditsTheSelectedProductAndCancelKeepsIt) {
  world.RunPages<PriceComparisonDialog>({
      [](FullScreenDialog& page) {
        SelectListItem(*Prices(page).list(), 1);
        PressEnter(page);
      },
      [](FullScreenDialog& page) {
        ProductEntryDialog& entry = Entry(page);
        EXPECT_EQ(entry.priceField()->text(), "0.00");
        EXPECT_EQ(entry.quantityField()->text(), "0.00");
        EXPECT_EQ(entry.nameField()->text(), "Product 2");
        EXPECT_EQ(QApplication::focusWidget(), entry.priceField());
        EXPECT_EQ(entry.priceField()->selectedText(), "0.00");
        EnterProduct("3.49", "12", "Eggs", kCmdDone, [](PriceComparisonDialog& d) {
          EXPECT_EQ(Row(d, 1), (QStringList{"Eggs", "3.49 for 12.00", "0.29"}));
          EXPECT_EQ(Row(d, 0), (QStringList{"Product 1", "0.00 for 0.00", "0.00"}));
          PressEnter(d);
        })(page);
      },
      [](FullScreenDialog& page) {
        EXPECT_EQ(Entry(page).priceField()->text(), "3.49");
        EXPECT_EQ(Entry(page).quantityField()->text(), "12.00");
        EnterProduct("9", "1", "Gone", kCmdCancel, [](PriceComparisonDialog& d) {
          EXPECT_EQ(Row(d, 1), (QStringList{"Eggs", "3.49 for 12.00", "0.29"}));
          d.done(kIdCancel);
        })(page);
      },
  });
}

TEST_F(PricesTest, ClearAllRestoresTheDefaultsAndGroupingFollowsTheLocale) {
  world.settings.GroupDigits = true;
  world.locale.fields.thousandSeparator = u".";
  world.locale.fields.decimalSeparator = u",";
  world.RunPages<PriceComparisonDialog>({
      [](FullScreenDialog& page) { PressEnter(page); },
      EnterProduct("12345.675", "1", "Big", kIdOk,
                   [](PriceComparisonDialog& d) {
                     EXPECT_EQ(Row(d, 0), (QStringList{"Big", "12345.67 for 1.00", "12.345,68"}));
                     d.menuBar()->press(1);
                     Pump();
                     EXPECT_EQ(Row(d, 0), (QStringList{"Product 1", "0.00 for 0.00", "0,00"}));
                     EXPECT_EQ(d.list()->selectedRow(), 0);
                     d.done(kIdCancel);
                   }),
  });
}

TEST_F(PricesTest, NonNumbersAndZeroQuantitiesGiveZeroAndTheListRefitsOnRotation) {
  world.RunPages<PriceComparisonDialog>({
      [](FullScreenDialog& page) {
        SelectListItem(*Prices(page).list(), 3);
        PressEnter(page);
      },
      EnterProduct("abc", "1e400", QString(300, 'x'), kIdOk,
                   [this](PriceComparisonDialog& d) {
                     EXPECT_EQ(Row(d, 3).mid(1), (QStringList{"0.00 for \u221E", "0.00"}));
                     world.window.stack.resize(640, 360);
                     Pump();
                     EXPECT_EQ(d.list()->geometry(), d.client()->rect());
                     EXPECT_GT(d.list()->columnWidth(0), 560);
                     d.done(kIdCancel);
                   }),
  });
}

}  // namespace
}  // namespace velmora
