#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include "query/plain_query.h"

namespace velmora {
namespace {

// The value of `key` in KRunner's metadata, its escapes undone as KRunner reads them.
QString RunnerKey(const QString& key) {
  QFile file(
      QDir::cleanPath(QStringLiteral(VELMORA_FIXTURES) +
                      "/../../../data/search/example.velmora.Standard.SearchProvider.desktop"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
    if (line.startsWith(key + u'=')) {
      return line.mid(key.size() + 1).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    }
  }
  return {};
}

// KRunner starts the provider only for texts that may be queries: every query passes its filter,
// and the names of programs people type do not.
TEST(RunnerMetadata, OnlyTextsThatMayBeQueriesReachTheProvider) {
  const QRegularExpression filter(RunnerKey("X-Plasma-Runner-Match-Regex"));
  ASSERT_TRUE(filter.isValid()) << filter.errorString().toStdString();
  EXPECT_EQ(RunnerKey("X-Plasma-Runner-Min-Letter-Count"), "2");
  EXPECT_EQ(RunnerKey("X-Plasma-Request-Actions-Once"), "true");
  for (const char* query :
       {"100 km/h to mph", "-40 °C = F", "½ cup in ml", "How many ounces in a pound",
        "what is 5 ft in m", "$100 in €", "€ 100", "mach 1", "5'11\" in cm", "1,5 m in cm"}) {
    const QString text = QString::fromUtf8(query);
    EXPECT_TRUE(LooksLikeQuery(text.toStdU16String())) << query;
    EXPECT_TRUE(filter.match(text).hasMatch()) << query;
  }
  for (const char* other : {"firefox", "konsole", "system settings", "how", "whatever"}) {
    EXPECT_FALSE(filter.match(QString::fromUtf8(other)).hasMatch()) << other;
  }
}

}  // namespace
}  // namespace velmora
