#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "currency/ui/currency_screen.h"
#include "currency/ui/rate_download.h"
#include "currency_test_support.h"
#include "resources/currency_resources.h"

namespace velmora {
namespace {

using testing::CurrencyWorld;
using testing::Fixture;
using testing::ReadBytes;

// The local web server of fixtures/rate_server.py, serving rates_20240102.dat as /good and
// eurofxref_20250228.xml as /feed.
class RateServer {
 public:
  RateServer() {
    process_.start("python3", {Fixture("rate_server.py"), Fixture("rates_20240102.dat"),
                               Fixture("eurofxref_20250228.xml")});
    if (!process_.waitForReadyRead(10000)) {
      ADD_FAILURE() << "the test server did not start";
      return;
    }
    port_ = process_.readLine().trimmed().toInt();
  }
  ~RateServer() {
    process_.kill();
    process_.waitForFinished(5000);
  }
  std::u16string Url(const char* path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path).toStdU16String();
  }
  // The body bytes the last endless answer got written, asked by Python's own client, so that
  // the test program stays without Qt Network.
  qint64 Sent() const {
    QProcess ask;
    ask.start("python3", {"-c",
                          "import sys, urllib.request; "
                          "print(urllib.request.urlopen(sys.argv[1], timeout=5).read().decode())",
                          QString::fromStdU16String(Url("/sent"))});
    if (!ask.waitForFinished(10000) || ask.exitCode() != 0) return -1;
    bool ok = false;
    const qint64 sent = ask.readAllStandardOutput().trimmed().toLongLong(&ok);
    return ok ? sent : -1;
  }

 private:
  QProcess process_;
  int port_ = 0;
};

class DownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.context.downloadTimeLimit = std::chrono::milliseconds(1500);
    world.PutRateFile("rates_20080315.dat");
    oldBytes = ReadBytes(world.RateFile());
  }

  // Opens the currency screen, downloads from `url`, then reads the date About Rates shows (and
  // the source it names, into `sourceShown`). `afterDownload` sees the screen before About Rates.
  QString DownloadThenAboutRates(std::u16string_view url,
                                 const std::function<void(CurrencyScreen&)>& afterDownload = {}) {
    world.SetSetting(u"RateUrl", url);
    std::unique_ptr<CurrencyScreen> screen = CurrencyScreen::Open(world.context);
    if (!screen) return {};
    QString shown;
    world.window.Script({
        [&](FullScreenDialog& page) {
          page.sendCommand(CurrencyCmd::kDownloadRates);
          tempAfter = QFile::exists(world.TempFile());
          if (afterDownload) afterDownload(static_cast<CurrencyScreen&>(page));
          page.sendCommand(CurrencyCmd::kAboutRates);
          page.done(kIdCancel);
        },
        [&](FullScreenDialog& about) {
          shown = about.controlAs<QLabel>(AboutRatesDlg::kDate)->text();
          sourceShown = about.controlAs<QLabel>(AboutRatesDlg::kSource)->text();
          about.sendCommand(kCmdDone);
        },
    });
    screen->exec(world.window.stack);
    return shown;
  }

  static QString LongDate(int year, int month, int day) {
    return QLocale().toString(QDate(year, month, day), QLocale::LongFormat);
  }

  CurrencyWorld world;
  RateServer server;
  QByteArray oldBytes;
  bool tempAfter = true;
  QString sourceShown;
};

TEST_F(DownloadTest, AGoodFileReplacesTheOldOneAndTheNewDateShowsAtOnce) {
  for (const char* path : {"/good", "/redirect"}) {
    SCOPED_TRACE(path);
    world.PutRateFile("rates_20080315.dat");
    world.shown.clear();
    EXPECT_EQ(DownloadThenAboutRates(server.Url(path)), LongDate(2024, 1, 2));
    EXPECT_EQ(world.ShownNumbers(), (std::vector<int>{22, 23}));
    EXPECT_EQ(ReadBytes(world.RateFile()), ReadBytes(Fixture("rates_20240102.dat")));
    EXPECT_FALSE(tempAfter);
    EXPECT_FALSE(QFile::exists(world.TempFile()));
  }
  EXPECT_FALSE(testing::LibraryLoaded("libQt6Network")) << "velmora-rate-fetch downloads";
}

TEST_F(DownloadTest, TheEuroFeedBecomesTheRateFileAndTheScreenConvertsWithIt) {
  AssignText(world.settings.MoneySel, u"EURUSDJPYGBPCHF");
  const QString url = QString::fromStdU16String(server.Url("/feed"));
  const QString date = DownloadThenAboutRates(url.toStdU16String(), [](CurrencyScreen& s) {
    EXPECT_EQ(s.source(), "EUR");
    // EUR to USD is the quoted rate again, within the rounding of the written digits.
    EXPECT_DOUBLE_EQ(s.factor(0), 1.0411);
    EXPECT_DOUBLE_EQ(s.factor(1), 156.96);
    EXPECT_DOUBLE_EQ(s.factor(2), 0.82608);
    EXPECT_EQ(s.rowText(0).factor, "1.041100");
    s.amountBox()->setText("100");
    EXPECT_EQ(s.rowText(1).amount, "15696.00");
  });
  EXPECT_EQ(date, LongDate(2025, 2, 28));
  EXPECT_EQ(sourceShown, "Downloaded from " + url);
  EXPECT_EQ(world.ShownNumbers(), (std::vector<int>{22, 23}));
  EXPECT_TRUE(ReadBytes(world.RateFile()).startsWith("20250228\r\nEUR 1\r\nUSD 0.960522524253193"));
  EXPECT_FALSE(tempAfter);
}

TEST_F(DownloadTest, AboutRatesNamesWhereTheRatesInUseComeFrom) {
  // A file put in the documents folder by hand is no download, even after one was made.
  EXPECT_EQ(DownloadThenAboutRates(server.Url("/missing")), LongDate(2008, 3, 15));
  EXPECT_EQ(sourceShown, "The rate file in your documents folder");
  DownloadThenAboutRates(server.Url("/good"));
  EXPECT_EQ(sourceShown, "Downloaded from " + QString::fromStdU16String(server.Url("/good")));
  world.PutRateFile("rates_20080315.dat");
  DownloadThenAboutRates(server.Url("/missing"));
  EXPECT_EQ(sourceShown, "The rate file in your documents folder");

  QFile::remove(world.RateFile());
  world.PutBundledRateFile("rates_20080315.dat");
  DownloadThenAboutRates(server.Url("/missing"));
  EXPECT_EQ(sourceShown, "The rate file that came with the program");
}

TEST_F(DownloadTest, TheRecordedAddressKeepsNoSecrets) {
  const std::u16string url = server.Url("/good");
  const std::u16string withSecrets = u"http://user:secret@" + url.substr(7) + u"?key=secret#top";
  DownloadThenAboutRates(withSecrets);
  EXPECT_EQ(world.ShownNumbers(), (std::vector<int>{22, 23}));
  EXPECT_EQ(sourceShown, "Downloaded from " + QString::fromStdU16String(url));
  EXPECT_FALSE(ReadBytes(world.documents + "/zqrCurRates.src").contains("secret"));
}

TEST_F(DownloadTest, BadAnswersShowTheFailureAndLeaveTheOldFileAlone) {
  for (const char* path :
       {"/missing", "/html", "/huge", "/hang", "/feed-no-time", "/feed-zero-rate",
        "/feed-text-rate", "/feed-truncated", "/feed-cut", "/good+USD%20-1", "/good+CAD%202"}) {
    SCOPED_TRACE(path);
    world.shown.clear();
    EXPECT_EQ(DownloadThenAboutRates(server.Url(path)), LongDate(2008, 3, 15));
    EXPECT_EQ(world.ShownNumbers(), (std::vector<int>{22, 24}));
    EXPECT_EQ(world.shown.back().icon, MessageIcon::Error);
    EXPECT_EQ(ReadBytes(world.RateFile()), oldBytes);
    EXPECT_FALSE(tempAfter);
  }
}

TEST_F(DownloadTest, AnEndlessAnswerIsCutSoonAfterTheSizeLimit) {
  // A few rounds each: how far an unbounded reader gets depends on the threads' timing.
  for (const char* path : {"/endless", "/endless-chunked", "/endless-length", "/endless-gzip",
                           "/endless", "/endless-chunked", "/endless-chunked"}) {
    SCOPED_TRACE(path);
    world.shown.clear();
    EXPECT_EQ(DownloadThenAboutRates(server.Url(path)), LongDate(2008, 3, 15));
    EXPECT_EQ(world.ShownNumbers(), (std::vector<int>{22, 24}));
    EXPECT_EQ(ReadBytes(world.RateFile()), oldBytes);
    EXPECT_FALSE(tempAfter);
    // The limit and what the system's socket buffers take on the way.
    const qint64 sent = server.Sent();
    EXPECT_GE(sent, 0);
    EXPECT_LT(sent, 32 << 20);
  }
}

TEST_F(DownloadTest, ALinkInPlaceOfTheTemporaryFileIsNotWrittenThrough) {
  const QString outside = world.documents + "/../outside.txt";
  for (const char* path : {"/good", "/missing"}) {
    SCOPED_TRACE(path);
    {
      QFile file(outside);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write("keep me");
    }
    ASSERT_TRUE(QFile::link(outside, world.TempFile()));
    DownloadThenAboutRates(server.Url(path));
    EXPECT_EQ(ReadBytes(outside), "keep me");
    EXPECT_FALSE(QFileInfo(world.TempFile()).isSymLink());
    EXPECT_FALSE(QFile::exists(world.TempFile()));
  }
  EXPECT_EQ(ReadBytes(world.RateFile()), ReadBytes(Fixture("rates_20240102.dat")));
}

TEST_F(DownloadTest, OnlyWebAddressesAreFetched) {
  for (const std::u16string_view url :
       {std::u16string_view(u"file:///etc/hostname"), std::u16string_view(u"ftp://127.0.0.1/x"),
        std::u16string_view(u"not an address")}) {
    world.shown.clear();
    EXPECT_EQ(DownloadThenAboutRates(url), LongDate(2008, 3, 15));
    EXPECT_EQ(world.ShownNumbers(), (std::vector<int>{22, 24}));
    EXPECT_EQ(ReadBytes(world.RateFile()), oldBytes);
  }
}

TEST_F(DownloadTest, AReloadThatFailsKeepsTheDateOfTheOldRates) {
  // The file goes away between the success message and the reload.
  std::vector<std::u16string> shown;
  SetMessageHook([&](std::u16string_view text, MessageIcon, MessageButtons) {
    shown.emplace_back(text);
    if (text == LoadResourceString(23)) QFile::remove(world.RateFile());
    return kIdOk;
  });
  EXPECT_EQ(DownloadThenAboutRates(server.Url("/good")), LongDate(2008, 3, 15));
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_TRUE(shown.back().starts_with(LoadResourceString(21)));
}

TEST_F(DownloadTest, EndingThePageStopsTheDownloadWithoutAMessage) {
  // A limit far beyond the wait below tells the stop from a time-out.
  world.context.downloadTimeLimit = std::chrono::minutes(1);
  world.SetSetting(u"RateUrl", server.Url("/hang"));
  for (const bool closeRequest : {false, true}) {
    SCOPED_TRACE(closeRequest ? "close request" : "page ended");
    world.shown.clear();
    std::unique_ptr<CurrencyScreen> screen = CurrencyScreen::Open(world.context);
    ASSERT_TRUE(screen);
    QElapsedTimer clock;
    world.window.Script({[&](FullScreenDialog& page) {
      QTimer::singleShot(200, &page, [&] {
        if (closeRequest) {
          world.window.stack.cancelAll();
        } else {
          page.done(kIdCancel);
        }
      });
      clock.start();
      page.sendCommand(CurrencyCmd::kDownloadRates);
      EXPECT_LT(clock.elapsed(), 30000);
      tempAfter = QFile::exists(world.TempFile());
      EXPECT_EQ(static_cast<CurrencyScreen&>(page).rates().Date().year, 2008);
    }});
    EXPECT_EQ(screen->exec(world.window.stack), kIdCancel);
    EXPECT_EQ(world.ShownNumbers(), std::vector<int>{22});
    EXPECT_FALSE(tempAfter);
    EXPECT_EQ(ReadBytes(world.RateFile()), oldBytes);
  }
}

TEST_F(DownloadTest, CancelAtTheQuestionDoesNothing) {
  world.answers = {kIdCancel};
  EXPECT_EQ(DownloadThenAboutRates(server.Url("/good")), LongDate(2008, 3, 15));
  EXPECT_EQ(world.ShownNumbers(), std::vector<int>{22});
  EXPECT_FALSE(tempAfter);
  EXPECT_EQ(ReadBytes(world.RateFile()), oldBytes);
}

// A documents folder made on the way, its name plain or no UTF-8 text at all.
TEST(DownloadFirstTime, WritesTheDocumentsCopyWhenOnlyTheBundledOneExists) {
  RateServer server;
  for (const char* name : {"new", "Dok\xFCmente", "\xFF\xFE"}) {
    SCOPED_TRACE(name);
    CurrencyWorld world;
    const std::filesystem::path documents =
        std::filesystem::path(world.documents.toStdString()) / name;
    world.context.folders.documents = documents;
    world.PutBundledRateFile("rates_20080315.dat");
    world.SetSetting(u"RateUrl", server.Url("/good"));
    std::unique_ptr<CurrencyScreen> screen = CurrencyScreen::Open(world.context);
    ASSERT_TRUE(screen);
    world.window.Script({[&](FullScreenDialog& page) {
      page.sendCommand(CurrencyCmd::kDownloadRates);
      EXPECT_EQ(static_cast<CurrencyScreen&>(page).rates().Date().year, 2024);
      page.done(kIdCancel);
    }});
    screen->exec(world.window.stack);
    EXPECT_EQ(world.ShownNumbers(), (std::vector<int>{22, 23}));
    std::ifstream file(documents / "zqrCurRates.dat", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(QByteArray::fromStdString(bytes), ReadBytes(Fixture("rates_20240102.dat")));
    EXPECT_FALSE(std::filesystem::exists(documents / "zqrCurRates.tmp"));
  }
}

}  // namespace
}  // namespace velmora
