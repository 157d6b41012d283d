#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <set>

#include <QPainter>
#include <QStyleOptionViewItem>

#include "currency/factor_text.h"
#include "currency/ui/currency_box.h"
#include "currency/ui/currency_rows.h"
#include "currency/ui/currency_screen.h"
#include "currency/ui/euro_screen.h"
#include "currency_test_support.h"
#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/screen_scale.h"
#include "platform/soft_key_bar.h"
#include "resources/currency_resources.h"
#include "resources/shell_resources.h"
#include "shell/features.h"

namespace velmora {
namespace {

using testing::CurrencyWorld;
using testing::Pump;
using testing::TapKey;

// The rates fixture: USD 1, CAD 0.7, HKD 0.128, EUR 1.5, CNY 0.14, GBP 2.
class CurrencyScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { world.PutRateFile("rates_20080315.dat"); }

  // Opens the screen, runs `body` on it, then ends it with `end` (a command); returns the code.
  int Run(const std::function<void(CurrencyScreen&)>& body, int end = kIdCancel) {
    return world.RunPages<CurrencyScreen>({[&](FullScreenDialog& page) {
      body(static_cast<CurrencyScreen&>(page));
      page.sendCommand(end);
    }});
  }

  CurrencyWorld world;
};

TEST_F(CurrencyScreenTest, OpensWithTheStoredSelectionAndSixDecimalFactors) {
  Run([](CurrencyScreen& s) {
    EXPECT_EQ(s.source(), "USD");
    EXPECT_EQ(s.target(0), "CAD");
    EXPECT_EQ(s.target(1), "HKD");
    EXPECT_EQ(s.target(2), "EUR");
    EXPECT_EQ(s.target(3), "CNY");
    EXPECT_EQ(QApplication::focusWidget(), s.amountBox());
    EXPECT_EQ(s.targetList()->selectedRow(), 0);
    EXPECT_EQ(s.targetList()->rowCount(), 4);
    // 1 / 0.7 kept as the six-decimal text reads back.
    EXPECT_EQ(s.factor(0), 1.428571);
    EXPECT_EQ(s.rowText(0).factor, "1.428571");
    EXPECT_EQ(s.factor(2), 0.666667);
    s.amountBox()->setText("1000000");
    EXPECT_EQ(s.rowText(0).amount, "1428571.00");
  });
}

TEST_F(CurrencyScreenTest, WithGroupingAmountsFollowTheLocale) {
  world.settings.GroupDigits = true;
  world.locale.fields.thousandSeparator = u".";
  world.locale.fields.decimalSeparator = u",";
  Run([](CurrencyScreen& s) {
    s.amountBox()->setText("1000");
    EXPECT_EQ(s.rowText(0).amount, "1.428,57");
    EXPECT_EQ(s.rowText(0).factor, "1.428571") << "factors keep the point";
  });
}

TEST_F(CurrencyScreenTest, AfterAChangeTheFactorsAreNoLongerRounded) {
  Run([](CurrencyScreen& s) {
    s.amountBox()->setText("1000000");
    s.currencyBox()->setText("EUR");
    s.postMessage(kMsgCurrencyBox);
    Pump();
    EXPECT_EQ(s.factor(0), (1.0 / 0.7) * 1.5);
    s.currencyBox()->setText("USD");
    s.postMessage(kMsgCurrencyBox);
    Pump();
    EXPECT_EQ(s.factor(0), 1.0 / 0.7);
    EXPECT_EQ(s.rowText(0).factor, "1.428571");
    EXPECT_EQ(s.rowText(0).amount, "1428571.43");
  });
}

TEST_F(CurrencyScreenTest, UnknownTargetShowsTheStoredFactorUntilAChange) {
  AssignText(world.settings.MoneySel, u"USDXXXHKDYYYCNY");
  AssignText(world.settings.FactorTexts[0], u"2.5");
  Run([](CurrencyScreen& s) {
    s.amountBox()->setText("10");
    EXPECT_EQ(s.rowText(0).factor, "2.500000");
    EXPECT_EQ(s.rowText(0).amount, "25.00");
    EXPECT_EQ(s.rowText(2).factor, "1.000000") << "first use: the default text 1.0";
    s.postMessage(kMsgCurrencyBox);
    Pump();
    EXPECT_EQ(s.factor(0), 0.0);
    EXPECT_EQ(s.rowText(0).factor, "no rate");
    EXPECT_EQ(s.rowText(0).amount, "") << "never 0.00";
    // A code the currency list does not name is read as itself.
    EXPECT_EQ(s.targetList()->topLevelItem(0)->data(0, Qt::AccessibleTextRole).toString(),
              "XXX, no rate");
    QGuiApplication::clipboard()->setText("kept");
    SelectListItem(*s.targetList(), 0);
    s.sendCommand(CurrencyCmd::kCopyFirst);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept") << "no amount to copy";
  });
}

// What a row says to screen readers, and what it should say after the last change.
QString Reading(const MoneyScreen& s, int row) {
  return s.targetList()->topLevelItem(row)->data(0, Qt::AccessibleTextRole).toString();
}
QString Expected(const MoneyScreen& s, int row) {
  const CurrencyRowText text = s.rowText(row);
  return text.amount.isEmpty() ? ", " + text.factor : ", rate " + text.factor + ", " + text.amount;
}

TEST(MoneyScreens, RowsFollowTheAmountAsItIsTypedPastedOrCleared) {
  const auto check = [](MoneyScreen& s) {
    const auto expectRows = [&s](const char* change) {
      Pump();
      for (int row = 0; row < MoneyScreen::kSlotCount; ++row) {
        EXPECT_TRUE(Reading(s, row).endsWith(Expected(s, row)))
            << change << ", row " << row << ": " << Reading(s, row).toStdString();
      }
    };
    s.amountBox()->setFocus();
    testing::TypeText(s.amountBox(), "12");
    expectRows("typing");
    QGuiApplication::clipboard()->setText("7");
    s.amountBox()->paste();
    expectRows("paste");
    s.amountBox()->clear();
    expectRows("clear");
  };
  CurrencyWorld world;
  world.PutRateFile("rates_20080315.dat");
  world.Run<CurrencyScreen>(check);
  world.Run<EuroScreen>(check);
}

TEST_F(CurrencyScreenTest, SwapExchangesSourceAndSelectedTargetAndKeepsTheAmount) {
  Run([](CurrencyScreen& s) {
    s.amountBox()->setText("3");
    SelectListItem(*s.targetList(), 2);
    s.sendCommand(CurrencyCmd::kSwapCurrency);
    EXPECT_EQ(s.source(), "EUR");
    EXPECT_EQ(s.target(2), "USD");
    EXPECT_EQ(s.amountBox()->text(), "3");
    EXPECT_EQ(s.factor(2), 1.5);
    EXPECT_EQ(s.rowText(2).amount, "4.50");
  });
}

TEST_F(CurrencyScreenTest, MenuRelabelsCopyGraysSwapOutsideTheListAndPasteWithoutText) {
  Run([](CurrencyScreen& s) {
    QMenu* menu = s.menuBar()->subMenu(kCmdSoftKeyMenu);
    ASSERT_NE(menu, nullptr);
    QApplication::clipboard()->clear();
    s.amountBox()->setFocus();
    s.initMenuPopup(*menu);
    EXPECT_FALSE(FindMenuAction(*menu, CurrencyCmd::kSwapCurrency)->isEnabled());
    EXPECT_FALSE(FindMenuAction(*menu, kCmdPaste)->isEnabled());
    const char* labels[] = {"Copy CAD", "Copy HKD", "Copy EUR", "Copy CNY"};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(FindMenuAction(*menu, CurrencyCmd::kCopyFirst + i)->text(), labels[i]);
    }
    s.targetList()->setFocus();
    QApplication::clipboard()->setText("12");
    s.initMenuPopup(*menu);
    EXPECT_TRUE(FindMenuAction(*menu, CurrencyCmd::kSwapCurrency)->isEnabled());
    EXPECT_TRUE(FindMenuAction(*menu, kCmdPaste)->isEnabled());
    // What counts is the kind of data, not its length.
    QApplication::clipboard()->setText("");
    s.initMenuPopup(*menu);
    EXPECT_TRUE(FindMenuAction(*menu, kCmdPaste)->isEnabled());
    auto* picture = new QMimeData;
    picture->setData("image/png", "\x89PNG");
    QApplication::clipboard()->setMimeData(picture);
    s.initMenuPopup(*menu);
    EXPECT_FALSE(FindMenuAction(*menu, kCmdPaste)->isEnabled());
  });
}

TEST_F(CurrencyScreenTest, CopyPutsTheConvertedAmountAndPasteFillsTheAmountBox) {
  Run([](CurrencyScreen& s) {
    QApplication::clipboard()->setText("100");
    s.amountBox()->clear();
    s.sendCommand(kCmdPaste);
    EXPECT_EQ(s.amountBox()->text(), "100");
    s.sendCommand(CurrencyCmd::kCopyFirst + 2);
    EXPECT_EQ(QApplication::clipboard()->text(), "66.67");
  });
}

TEST_F(CurrencyScreenTest, DoneStoresSelectionAndFactorTextsBackStoresNothing) {
  for (const int end : {kCmdDone, kIdCancel}) {
    CurrencyWorld fresh;
    fresh.PutRateFile("rates_20080315.dat");
    fresh.RunPages<CurrencyScreen>({[end](FullScreenDialog& page) {
      auto& s = static_cast<CurrencyScreen&>(page);
      SelectListItem(*s.targetList(), 1);
      s.sendCommand(CurrencyCmd::kSwapCurrency);  // HKD and USD change places
      if (end == kIdCancel) {
        s.targetList()->setFocus();
        TapKey(s.targetList(), Qt::Key_Back);
      } else {
        s.menuBar()->press(0);
      }
    }});
    if (end == kCmdDone) {
      EXPECT_EQ(TextOf(fresh.settings.MoneySel), u"HKDCADUSDEURCNY");
      EXPECT_EQ(TextOf(fresh.settings.FactorTexts[0]), u"0.182857");
      EXPECT_EQ(TextOf(fresh.settings.FactorTexts[1]), u"0.128000");
    } else {
      EXPECT_EQ(TextOf(fresh.settings.MoneySel), u"USDCADHKDEURCNY");
      EXPECT_EQ(TextOf(fresh.settings.FactorTexts[0]), u"1.0");
    }
  }
}

TEST_F(CurrencyScreenTest, RowsAreGreenGradientsWithTheSelectedOneHighlighted) {
  Run([](CurrencyScreen& s) {
    EdgeListView* list = s.targetList();
    Pump();
    const QImage image = list->viewport()->grab().toImage();
    const QRect selected = list->visualItemRect(list->topLevelItem(0));
    const QRect plain = list->visualItemRect(list->topLevelItem(1));
    ASSERT_GE(plain.height(), 2 * QFontMetrics(list->font()).height());
    const int x = plain.center().x();  // the middle holds no text
    EXPECT_EQ(image.pixelColor(x, plain.bottom()), QColor(196, 255, 198));
    const QColor top = image.pixelColor(x, plain.top());
    EXPECT_GT(top.red(), 230);
    EXPECT_EQ(top.green(), 255);
    EXPECT_EQ(image.pixelColor(x, selected.center().y()),
              list->palette().color(QPalette::Highlight));
  });
}

TEST(CurrencyBoxPainting, TheArrowIsWindowTextOutlinedInTheFrameColour) {
  const Folders folders;
  CurrencyBox box(CurrencyListMode::Currencies, folders, nullptr);
  QPalette palette = box.palette();
  palette.setColor(QPalette::WindowText, Qt::red);
  palette.setColor(QPalette::Dark, Qt::green);
  palette.setColor(QPalette::Text, Qt::blue);
  box.setPalette(palette);
  box.resize(80, 24);
  const QImage image = box.grab().toImage();
  std::set<QRgb> colours;
  for (int x = box.textRight(); x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) colours.insert(image.pixel(x, y));
  }
  EXPECT_TRUE(colours.contains(QColor(Qt::red).rgb()));
  EXPECT_TRUE(colours.contains(QColor(Qt::green).rgb()));
  EXPECT_FALSE(colours.contains(QColor(Qt::blue).rgb()));
}

TEST(CurrencyFactorText, StoredTextsFitFifteenCharactersAndReadBackClose) {
  struct Case {
    double factor;
    std::u16string_view stored;
  };
  for (const Case c :
       {Case{1.25, u"1.250000"}, Case{0.0, u"0.000000"}, Case{123456789.5, u"123456789.50000"},
        Case{1e14, u"100000000000000"}, Case{1.5e20, u"1.500000e+20"}}) {
    EXPECT_EQ(StoredFactorText(c.factor), c.stored) << c.factor;
  }
  EXPECT_EQ(FactorText(1.5e20), u"150000000000000000000.000000");
  EXPECT_EQ(FactorText(1e20 / 3), u"33333333333333300000.000000") << "no digit past the 15th";
}

TEST_F(CurrencyScreenTest, ArrowsOffTheListMoveTheFocus) {
  Run([](CurrencyScreen& s) {
    SelectListItem(*s.targetList(), 3);
    s.targetList()->setFocus();
    TapKey(s.targetList(), Qt::Key_Down);
    Pump();
    EXPECT_EQ(QApplication::focusWidget(), s.currencyBox());
    SelectListItem(*s.targetList(), 0);
    s.targetList()->setFocus();
    TapKey(s.targetList(), Qt::Key_Up);
    Pump();
    EXPECT_EQ(QApplication::focusWidget(), s.amountBox());
  });
}

TEST_F(CurrencyScreenTest, EnterOnTheBoxOrOkOnARowPicksACurrencyPreselectingTheCurrentOne) {
  std::vector<QString> preselected;
  const auto pick = [&preselected](const char* code) {
    return [&preselected, code](FullScreenDialog& picker) {
      auto* list = picker.controlAs<EdgeListView>(CurrencyListDlg::kList);
      const int row = list->selectedRow();
      preselected.push_back(row < 0 ? QString() : list->topLevelItem(row)->text(0));
      const auto found = list->findItems(code, Qt::MatchExactly, 0);
      ASSERT_FALSE(found.isEmpty());
      SelectListItem(*list, list->indexOfTopLevelItem(found.front()));
      picker.sendCommand(kCmdDone);
    };
  };
  world.RunPages<CurrencyScreen>({
      [this](FullScreenDialog& page) {
        auto& s = static_cast<CurrencyScreen&>(page);
        s.currencyBox()->setFocus();
        s.sendCommand(kIdOk);
        Pump();
        EXPECT_EQ(s.source(), "USD") << "the OK command alone does not open the picker";
        EXPECT_EQ(world.window.stack.depth(), 1);
        TapKey(s.currencyBox(), Qt::Key_Return);
        Pump();
        EXPECT_EQ(s.source(), "GBP");
        EXPECT_EQ(QApplication::focusWidget(), s.currencyBox());
        EXPECT_EQ(s.factor(0), (1.0 / 0.7) * 2);
        SelectListItem(*s.targetList(), 1);
        s.targetList()->setFocus();
        s.sendCommand(kIdOk);
        EXPECT_EQ(s.target(1), "EUR");
        EXPECT_EQ(s.factor(1), (1.0 / 1.5) * 2);
        s.done(kIdCancel);
      },
      pick("GBP"),
      pick("EUR"),
  });
  EXPECT_EQ(preselected, (std::vector<QString>{"USD", "HKD"}));
}

TEST_F(CurrencyScreenTest, AClickOnTheBoxPicksACurrencyButAReleaseOutsideDoesNot) {
  int pickers = 0;
  world.RunPages<CurrencyScreen>({
      [this](FullScreenDialog& page) {
        auto& s = static_cast<CurrencyScreen&>(page);
        CurrencyBox* box = s.currencyBox();
        const QPoint inside = box->rect().center();
        testing::Click(box, inside, inside + QPoint(0, box->height()));
        Pump();
        EXPECT_EQ(world.window.stack.depth(), 1) << "a click taken back opened the picker";
        testing::Click(box, inside, inside);
        Pump();
        EXPECT_EQ(s.source(), "GBP");
        EXPECT_EQ(s.factor(0), (1.0 / 0.7) * 2) << "the page was not told of the new code";
        s.done(kIdCancel);
      },
      [&pickers](FullScreenDialog& picker) {
        ++pickers;
        auto* list = picker.controlAs<EdgeListView>(CurrencyListDlg::kList);
        const auto found = list->findItems("GBP", Qt::MatchExactly, 0);
        ASSERT_FALSE(found.isEmpty());
        SelectListItem(*list, list->indexOfTopLevelItem(found.front()));
        picker.sendCommand(kCmdDone);
      },
  });
  EXPECT_EQ(pickers, 1);
}

// The rows drawn with and without a huge amount: the code and factor area stays the same.
TEST(CurrencyRowAmount, AHugeAmountNeverCoversTheCodeAndFactor) {
  const QFont font = CreatePointFont(u"Nina", 90, false);
  QFont bold = font;
  bold.setBold(true);
  const QString huge = QString::number(1e40, 'f', 2);
  const auto draw = [&](const QString& amount, int width) {
    AmountRowDelegate delegate(
        kCurrencyRowLook,
        [&amount](int) {
          return CurrencyRowText{"CAD", "1.428571", amount};
        },
        bold, nullptr);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, width, 40);
    option.font = font;
    option.palette = QApplication::palette();
    QImage image(option.rect.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    delegate.paint(&painter, option, QModelIndex());
    return image;
  };
  const int codeArea = QFontMetrics(font).horizontalAdvance("1.428571") + ScaleX(1);
  for (int width : {360, 640}) {
    const QImage empty = draw("", width).copy(0, 0, codeArea, 40);
    EXPECT_EQ(draw(huge, width).copy(0, 0, codeArea, 40), empty) << "row width " << width;
  }
}

TEST(CurrencyRowAmount, ATooWideAmountShrinksThenElidesWithinItsRoom) {
  QFont bold = CreatePointFont(u"Nina", 90, true);
  const int room = 150;
  const QFontMetrics metrics(bold);
  QString justTooWide = "1";
  while (metrics.horizontalAdvance(justTooWide) <= room * 1.2) justTooWide += "0";
  const QString huge = QString::number(1e300, 'f', 2);
  struct Case {
    QString amount;
    bool smaller;
    bool whole;
  };
  for (const Case& c :
       {Case{"125.00", false, true}, Case{justTooWide, true, true}, Case{huge, true, false}}) {
    const FittedAmount fitted = FitAmount(bold, c.amount, room);
    EXPECT_LE(QFontMetrics(fitted.font).horizontalAdvance(fitted.text), room)
        << c.amount.toStdString();
    EXPECT_EQ(fitted.font.pixelSize() < bold.pixelSize(), c.smaller) << c.amount.toStdString();
    EXPECT_EQ(fitted.text == c.amount, c.whole) << c.amount.toStdString();
    EXPECT_GE(fitted.font.pixelSize(), bold.pixelSize() * kSmallestAmountScale - 1);
  }
}

TEST_F(CurrencyScreenTest, AHugeAmountStaysWholeInTheCopyAndTheRowText) {
  Run([](CurrencyScreen& s) {
    s.amountBox()->setText("1e40");
    s.sendCommand(kIdOk);
    const QString amount = s.rowText(0).amount;
    EXPECT_GT(amount.size(), 40);
    s.sendCommand(CurrencyCmd::kCopyFirst);
    EXPECT_EQ(QApplication::clipboard()->text(), amount);
    EXPECT_TRUE(s.targetList()
                    ->topLevelItem(0)
                    ->data(0, Qt::AccessibleTextRole)
                    .toString()
                    .endsWith(amount));
  });
}

TEST(CurrencyScreenOpening, MissingOrUnreadableRateFileShowsItsMessageAndNeverOpens) {
  struct Case {
    const char* content;  // nullptr: no file at all
    int message;
  };
  for (const Case c :
       {Case{nullptr, 21}, Case{"", 26}, Case{"20080315\nUSD 1\nEUR -1.5\n", 26},
        Case{"20080315\nUSD 1\nEUR 1.5\nUSD 2\n", 26}, Case{"20080315\nUSD 1e999\n", 26}}) {
    CurrencyWorld world;
    world.SetSetting(u"WebSite", u"rates.test.example");
    if (c.content) {
      QDir().mkpath(world.documents);
      QFile file(world.RateFile());
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.content);
    }
    EXPECT_EQ(CurrencyScreen::Open(world.context), nullptr);
    ASSERT_EQ(world.ShownNumbers(), std::vector<int>{c.message});
    EXPECT_EQ(world.shown.front().icon, MessageIcon::Error);
    if (c.message == 21) {
      EXPECT_TRUE(world.ShownTexts().front().endsWith(" from rates.test.example."));
    }
    EXPECT_EQ(world.window.stack.depth(), 0);
  }
}

TEST(CurrencyScreenOpening, TheRateMessageIsOwnedByTheRunningWindow) {
  CurrencyWorld world;
  SetMessageHook({});
  QWidget* owner = nullptr;
  bool shown = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<MessageDialog*>(QApplication::activeModalWidget());
    if (!box) return;
    shown = true;
    owner = box->parentWidget();
    box->accept();
  });
  poll.start(10);
  EXPECT_EQ(CurrencyScreen::Open(world.context), nullptr);
  EXPECT_TRUE(shown);
  EXPECT_EQ(owner, &world.window.stack);
}

TEST(CurrencyScreenOpening, WithoutADocumentsCopyTheBundledRateFileIsRead) {
  CurrencyWorld world;
  world.PutBundledRateFile("rates_20080315.dat");
  std::unique_ptr<CurrencyScreen> screen = CurrencyScreen::Open(world.context);
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->rates().Date().year, 2008);
  EXPECT_TRUE(world.shown.empty());
}

TEST(CurrencyFeatures, TheConverterMenuMakesBothScreens) {
  CurrencyWorld world;

  const FeatureEntry* currency = FindFeature(ConverterCmd::kCurrency);
  ASSERT_NE(currency, nullptr);
  EXPECT_EQ(currency->make(world.context), nullptr) << "no rate file: nothing to open";
  EXPECT_EQ(world.ShownNumbers(), std::vector<int>{21});
  world.PutRateFile("rates_20080315.dat");
  EXPECT_NE(dynamic_cast<CurrencyScreen*>(currency->make(world.context).get()), nullptr);
  const FeatureEntry* euro = FindFeature(ConverterCmd::kEuroRates);
  ASSERT_NE(euro, nullptr);
  EXPECT_NE(dynamic_cast<EuroScreen*>(euro->make(world.context).get()), nullptr);
}

}  // namespace
}  // namespace velmora
