#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QString>

// Every folder of the user's that Qt or the settings store would touch lies inside the home the
// test run made, so no test reaches the user's own files.
TEST(TestHome, UserFoldersLieInsideTheTestHome) {
  const QString home = qEnvironmentVariable("HOME");
  ASSERT_TRUE(home.startsWith(QStringLiteral(VELMORA_BUILD_DIR "/test-home/")))
      << home.toStdString();
  EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
            home + QStringLiteral("/Documents"));
  for (const auto location :
       {QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation,
        QStandardPaths::GenericCacheLocation, QStandardPaths::RuntimeLocation}) {
    const QString path = QStandardPaths::writableLocation(location);
    EXPECT_TRUE(path.startsWith(home + QLatin1Char('/'))) << location << ": " << path.toStdString();
  }
}
