#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>
#include <QScrollBar>

#include "currency/ui/about_rates_dialog.h"
#include "currency/ui/currency_picker.h"
#include "currency_test_support.h"
#include "datafile/folders.h"
#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "resources/currency_resources.h"

namespace velmora {
namespace {

using testing::StackWindow;
using testing::TapKey;

// A data folder of the test's own holding `currencies` as CurrencyCode.dat.
class ListFolder {
 public:
  explicit ListFolder(QByteArray currencies) {
    QFile file(dir_.path() + "/CurrencyCode.dat");
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(currencies);
    folders.data = dir_.path().toStdU16String();
  }
  Folders folders;

 private:
  QTemporaryDir dir_;
};

struct PickResult {
  QString code;
  std::vector<QString> codes;
  std::vector<QString> names;
  int selected = -1;
};

// Opens the picker with `code`, lets `act` end it, and reports what it showed and returned.
PickResult Pick(const Folders& folders, const QString& code,
                const std::function<void(CurrencyPicker&)>& act) {
  StackWindow window;
  CurrencyPicker picker(folders, CurrencyListMode::Currencies, code);
  PickResult result;
  window.Script({[&](FullScreenDialog& page) {
    auto* list = page.controlAs<EdgeListView>(CurrencyListDlg::kList);
    for (int row = 0; row < list->rowCount(); ++row) {
      result.codes.push_back(list->topLevelItem(row)->text(0));
      result.names.push_back(list->topLevelItem(row)->text(1));
    }
    result.selected = list->selectedRow();
    act(static_cast<CurrencyPicker&>(page));
  }});
  picker.exec(window.stack);
  result.code = picker.code();
  return result;
}

TEST(CurrencyPicker, ListsCodesAndNamesInFileOrderAndReturnsThePickedCode) {
  ListFolder folder("USD\tUS Dollar\r\nGBP\tPound Sterling\r\n\r\nEUR\tEuro\r\nNOTAB\r\n");
  const PickResult result = Pick(folder.folders, "EUR", [](CurrencyPicker& p) {
    SelectListItem(*p.controlAs<EdgeListView>(CurrencyListDlg::kList), 1);
    p.sendCommand(kCmdDone);
  });
  EXPECT_EQ(result.codes, (std::vector<QString>{"USD", "GBP", "EUR", "NOT"}));
  EXPECT_EQ(result.names, (std::vector<QString>{"US Dollar", "Pound Sterling", "Euro", ""}));
  EXPECT_EQ(result.selected, 2) << "preselected by its exact code";
  EXPECT_EQ(result.code, "GBP");
}

TEST(CurrencyPicker, AShortLineEndsTheList) {
  ListFolder folder("AAA\tFirst\nBBB\tSecond\nCC\nDDD\tAfter the stop\n");
  const PickResult result = Pick(folder.folders, "", [](CurrencyPicker& p) { p.done(kIdCancel); });
  EXPECT_EQ(result.codes, (std::vector<QString>{"AAA", "BBB"}));
}

TEST(CurrencyPicker, WithoutASelectionOkStaysOpenAndBackKeepsTheCode) {
  ListFolder folder("USD\tUS Dollar\nGBP\tPound Sterling\n");
  const PickResult result = Pick(folder.folders, "usd", [](CurrencyPicker& p) {
    p.sendCommand(kIdOk);
    p.sendCommand(kCmdDone);
    EXPECT_TRUE(p.isRunning());
    TapKey(p.control(CurrencyListDlg::kList), Qt::Key_Back);
  });
  EXPECT_EQ(result.selected, -1) << "the code search is case-sensitive";
  EXPECT_EQ(result.code, "usd");
}

TEST(CurrencyPicker, MissingListOpensEmpty) {
  ListFolder folder("");
  const PickResult result = Pick(folder.folders, "USD", [](CurrencyPicker& p) {
    p.sendCommand(kIdOk);
    EXPECT_TRUE(p.isRunning());
    p.done(kIdCancel);
  });
  EXPECT_TRUE(result.codes.empty());
  EXPECT_EQ(result.code, "USD");
}

TEST(CurrencyPicker, EvenRowsAreGreenOddRowsKeepTheListBackground) {
  ListFolder folder("AAA\ta\nBBB\tb\nCCC\tc\n");
  Pick(folder.folders, "", [](CurrencyPicker& p) {
    auto* list = p.controlAs<EdgeListView>(CurrencyListDlg::kList);
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 2; ++column) {
        const QBrush brush = list->topLevelItem(row)->background(column);
        if (row % 2 == 0) {
          EXPECT_EQ(brush.color(), QColor(196, 255, 198)) << row;
        } else {
          EXPECT_EQ(brush.style(), Qt::NoBrush) << row;
        }
      }
    }
    // Without a scroll bar as with one, the green reaches the right edge of the list.
    QApplication::processEvents();
    for (const int rows : {3, 60}) {
      SCOPED_TRACE(rows);
      while (list->rowCount() < rows) new QTreeWidgetItem(list, {"ZZZ", "z"});
      testing::Pump();
      EXPECT_EQ(list->verticalScrollBar()->isVisible(), rows > 3);
      EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
      const QImage image = list->viewport()->grab().toImage();
      // Row 2: row 0 may carry the focus frame.
      const QRect even = list->visualItemRect(list->topLevelItem(2));
      EXPECT_EQ(image.pixelColor(list->viewport()->width() - 1, even.center().y()),
                QColor(196, 255, 198));
    }
    p.done(kIdCancel);
  });
}

TEST(CurrencyPicker, PageKeysPageThroughTheLongListAndHomeEndReachItsEnds) {
  const Folders folders{QStringLiteral(VELMORA_BUILD_DIR).toStdU16String(), {}};
  Pick(folders, "", [](CurrencyPicker& p) {
    auto* list = p.controlAs<EdgeListView>(CurrencyListDlg::kList);
    ASSERT_GT(list->rowCount(), 100);
    SelectListItem(*list, 0);
    const int perPage =
        list->viewport()->height() / list->visualItemRect(list->topLevelItem(0)).height();
    TapKey(list, Qt::Key_PageDown);
    const int paged = list->selectedRow();
    EXPECT_GE(paged, perPage - 2);
    TapKey(list, Qt::Key_PageDown);
    const int twice = list->selectedRow();
    EXPECT_GE(twice, paged + perPage - 2);
    TapKey(list, Qt::Key_PageUp);
    EXPECT_LE(list->selectedRow(), twice - perPage + 2);
    TapKey(list, Qt::Key_End);
    EXPECT_EQ(list->selectedRow(), list->rowCount() - 1);
    TapKey(list, Qt::Key_Home);
    EXPECT_EQ(list->selectedRow(), 0);
    EXPECT_TRUE(p.isRunning()) << "a page key ended the picker";
    p.done(kIdCancel);
  });
}

TEST(AboutRates, ShowsTheLongDateWithItsWeekday) {
  const RateDate date{2008, 3, static_cast<std::uint16_t>(DayOfWeek(2008, 3, 15)), 15};
  EXPECT_EQ(date.dayOfWeek, 6);
  const QString expected = QLocale().toString(QDate(2008, 3, 15), QLocale::LongFormat);
  EXPECT_EQ(RateDateText(date), expected);
  if (QLocale().dateFormat(QLocale::LongFormat).contains("dddd")) {
    EXPECT_TRUE(expected.contains(QLocale().dayName(6))) << "Saturday";
  }
  StackWindow window;
  AboutRatesDialog about(date, QStringLiteral("Downloaded from https://rates.test/feed.xml"));
  window.Script({[&](FullScreenDialog& page) {
    EXPECT_EQ(page.controlAs<QLabel>(AboutRatesDlg::kDate)->text(), expected);
    EXPECT_EQ(page.controlAs<QLabel>(AboutRatesDlg::kSource)->text(),
              "Downloaded from https://rates.test/feed.xml");
    page.sendCommand(kCmdDone);
  }});
  EXPECT_EQ(about.exec(window.stack), kIdOk);
}

TEST(AboutRates, ANonCalendarDateShowsItsNumbers) {
  EXPECT_EQ(RateDateText(RateDate{2008, 13, 0, 45}), "2008-13-45");
  EXPECT_EQ(RateDateText(RateDate{0, 0, 0, 0}), "0000-00-00");
}

}  // namespace
}  // namespace velmora
