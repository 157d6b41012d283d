#include "currency/net/euro_feed.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <string>

namespace velmora {
namespace {

// The fixtures folder need not exist, so the path is cleaned before it is used.
const QString kSource = QDir::cleanPath(QStringLiteral(VELMORA_FIXTURES "/../../.."));

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

// A feed laid out as the ECB publishes it, around the given day and quotes.
QByteArray Feed(const char* day, const char* quotes) {
  return QByteArray(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
             "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
             "\t<gesmes:subject>Reference rates</gesmes:subject>\n"
             "\t<gesmes:Sender>\n\t\t<gesmes:name>European Central Bank</gesmes:name>\n"
             "\t</gesmes:Sender>\n"
             "\t<Cube>\n\t\t<Cube ") +
         day + ">\n" + quotes + "\t\t</Cube>\n\t</Cube>\n</gesmes:Envelope>\n";
}

constexpr char kQuotes[] =
    "\t\t\t<Cube currency='USD' rate='1.0411'/>\n"
    "\t\t\t<Cube currency='GBP' rate='0.82608'/>\n";
constexpr char kRateFile[] =
    "20250228\r\nEUR 1\r\nUSD 0.96052252425319384\r\nGBP 1.2105365097811349\r\n";

TEST(EuroFeedTest, ReadsTheFeedIntoARateFile) {
  struct Case {
    const char* name;
    QByteArray body;
    const char* expected;  // nullptr: no rate file
  };
  const QByteArray good = Feed("time='2025-02-28'", kQuotes);
  const Case cases[] = {
      {"the feed", good, kRateFile},
      {"double quotes, no declaration, no sender",
       "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
       "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\"><Cube><Cube "
       "time=\"2025-02-28\"><Cube currency=\"USD\" rate=\"1.0411\"/><Cube currency=\"GBP\" "
       "rate=\"0.82608\"/></Cube></Cube></gesmes:Envelope>",
       kRateFile},
      {"later days are left out",
       QByteArray(good).replace("\t\t</Cube>\n\t</Cube>",
                                "\t\t</Cube>\n\t\t<Cube time='2025-02-27'>\n\t\t\t<Cube "
                                "currency='JPY' rate='157.1'/>\n\t\t</Cube>\n\t</Cube>"),
       kRateFile},
      {"no time", Feed("", kQuotes), nullptr},
      {"an empty time", Feed("time=''", kQuotes), nullptr},
      {"a day that is no date", Feed("time='2025-02-30'", kQuotes), nullptr},
      {"no quotes", Feed("time='2025-02-28'", ""), nullptr},
      {"rate 0", Feed("time='2025-02-28'", "<Cube currency='USD' rate='0'/>"), nullptr},
      {"rate text", Feed("time='2025-02-28'", "<Cube currency='USD' rate='n/a'/>"), nullptr},
      {"no rate", Feed("time='2025-02-28'", "<Cube currency='USD'/>"), nullptr},
      {"cut short", good.left(good.indexOf("GBP")), nullptr},
      {"cut after the last quote", good.left(good.lastIndexOf("</Cube>")), nullptr},
      {"not well formed", QByteArray(good).replace("<Cube currency='GBP'", "<Cube currency='GBP"),
       nullptr},
      {"another namespace", QByteArray(good).replace("2002-08-01/eurofxref", "2002-08-01/other"),
       nullptr},
      {"another root", "<html><body><h1>Service unavailable</h1></body></html>\n", nullptr},
      {"empty", "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = EuroFeedRateFile(c.body);
    if (c.expected) {
      ASSERT_TRUE(file);
      EXPECT_EQ(*file, c.expected);
    } else {
      EXPECT_FALSE(file);
    }
  }
}

TEST(EuroFeedTest, ABodyIsTakenAsItIsOrAsTheFeedOrNotAtAll) {
  const QByteArray own = "20240102\r\nUSD 1\r\nEUR 1.1\r\n";
  EXPECT_EQ(RateFileFromBody(own), own);
  EXPECT_EQ(RateFileFromBody(Feed("time='2025-02-28'", kQuotes)), QByteArray(kRateFile));
  // Either form is held to the rate file's checks: each currency once, the base only as the base.
  const QByteArray bads[] = {
      QByteArray("<html><body>Not Found</body></html>"),
      QByteArray("20240102\r\n"),
      Feed("", kQuotes),
      QByteArray(),
      QByteArray("20240102\r\nUSD 1\r\nEUR 1.1\r\nUSD -1\r\n"),
      Feed("time='2025-02-28'", "<Cube currency='EUR' rate='1'/>"),
      Feed("time='2025-02-28'",
           "<Cube currency='USD' rate='1.0411'/><Cube currency='USD' rate='1.05'/>"),
  };
  for (const QByteArray& bad : bads) {
    EXPECT_FALSE(RateFileFromBody(bad)) << bad.toStdString();
  }
}

TEST(EuroFeedTest, TheShippedRateFileIsWhatADownloadOfTheSavedFeedWrites) {
  const auto file = RateFileFromBody(ReadBytes(kSource + "/tools/eurofxref-daily.xml"));
  ASSERT_TRUE(file);
  EXPECT_EQ(*file, ReadBytes(kSource + "/data/zqrCurRates.dat"));
}

}  // namespace
}  // namespace velmora
