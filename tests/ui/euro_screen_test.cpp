#include <gtest/gtest.h>

#include <QLineEdit>

#include "currency/ui/currency_box.h"
#include "currency/ui/euro_screen.h"
#include "currency_test_support.h"
#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/soft_key_bar.h"
#include "resources/currency_resources.h"

namespace velmora {
namespace {

using testing::CurrencyWorld;
using testing::Pump;

// Runs the euro screen on `world` from `selection`; `body` sees it open, `end` closes it.
void RunEuro(CurrencyWorld& world, std::u16string_view selection,
             const std::function<void(EuroScreen&)>& body, int end = kIdCancel) {
  if (!selection.empty()) AssignText(world.settings.EuroSel, selection);
  EXPECT_NE(world.RunPages<EuroScreen>({[&](FullScreenDialog& page) {
    body(static_cast<EuroScreen&>(page));
    page.sendCommand(end);
  }}),
            -1);
}

TEST(EuroScreen, DefaultRowsShowTheFixedRatesRoundedToSixDecimals) {
  CurrencyWorld world;  // no rate file anywhere: the screen opens all the same
  RunEuro(world, {}, [](EuroScreen& s) {
    EXPECT_EQ(s.source(), "EUR");
    ASSERT_EQ(s.menuBar()->keyCount(), 1);
    EXPECT_EQ(s.menuBar()->keyText(0), "Done");
    s.amountBox()->setText("1");
    const char* rows[][3] = {{"DEM", "1.955830", "1.96"},
                             {"FRF", "6.559570", "6.56"},
                             {"ITL", "1936.270000", "1936.27"},
                             {"NLG", "2.203710", "2.20"}};
    for (int i = 0; i < 4; ++i) {
      const CurrencyRowText row = s.rowText(i);
      EXPECT_EQ(row.code, rows[i][0]);
      EXPECT_EQ(row.factor, rows[i][1]);
      EXPECT_EQ(row.amount, rows[i][2]);
    }
  });
  EXPECT_TRUE(world.shown.empty());
}

TEST(EuroScreen, CrossRateBetweenNationalCurrencies) {
  CurrencyWorld world;
  RunEuro(world, u"DEMFRFITLNLGEUR", [](EuroScreen& s) {
    s.amountBox()->setText("100");
    EXPECT_EQ(s.rowText(0).factor, "3.353855");
    EXPECT_EQ(s.factor(0), 3.353855) << "rounded at opening";
    EXPECT_EQ(s.rowText(0).amount, "335.39");
    EXPECT_EQ(s.rowText(3).factor, "0.511292");
  });
}

TEST(EuroScreen, UnknownCodeCountsAsTheEuroButKeepsItsName) {
  CurrencyWorld world;
  RunEuro(world, u"EURXYZFRFITLNLG", [](EuroScreen& s) {
    EXPECT_EQ(s.target(0), "XYZ");
    EXPECT_EQ(s.factor(0), 1.0);
    s.currencyBox()->setText("DEM");
    s.postMessage(kMsgCurrencyBox);
    Pump();
    EXPECT_EQ(s.factor(0), 1.0 / 1.95583);
  });
}

TEST(EuroScreen, DoneStoresTheSelectionBackKeepsThePreviousOne) {
  for (const int end : {kCmdDone, kIdCancel}) {
    CurrencyWorld world;
    RunEuro(
        world, {},
        [](EuroScreen& s) {
          s.currencyBox()->setText("ATS");
          s.postMessage(kMsgCurrencyBox);
          Pump();
        },
        end);
    EXPECT_EQ(TextOf(world.settings.EuroSel),
              end == kCmdDone ? u"ATSDEMFRFITLNLG" : u"EURDEMFRFITLNLG");
  }
}

TEST(EuroScreen, OkOnARowPicksFromTheEuroList) {
  CurrencyWorld world;
  world.RunPages<EuroScreen>({
      [](FullScreenDialog& page) {
        auto& s = static_cast<EuroScreen&>(page);
        SelectListItem(*s.targetList(), 2);
        s.targetList()->setFocus();
        s.sendCommand(kIdOk);
        EXPECT_EQ(s.target(2), "SIT");
        EXPECT_EQ(s.factor(2), 239.64);
        s.done(kIdCancel);
      },
      [](FullScreenDialog& picker) {
        auto* list = picker.controlAs<EdgeListView>(CurrencyListDlg::kList);
        EXPECT_EQ(list->rowCount(), 14);
        EXPECT_EQ(list->topLevelItem(list->selectedRow())->text(0), "ITL");
        SelectListItem(*list, 13);
        picker.sendCommand(kIdOk);
      },
  });
}

}  // namespace
}  // namespace velmora
