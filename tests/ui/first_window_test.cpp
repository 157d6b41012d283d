#include <gtest/gtest.h>

#include <QProcess>
#include <QRect>
#include <QSize>
#include <QTemporaryDir>
#include <map>
#include <string>

#include "platform/window_fit.h"

namespace velmora {
namespace {

TEST(FirstWindow, TheHandheldSizeShrinksWithItsAspectOnlyWhereTheRoomIsShort) {
  struct Case {
    WindowSize room;
    WindowSize expected;
  };
  for (const Case& c : {
           Case{{1280, 984}, {360, 640}},  // room enough: as it is
           Case{{360, 640}, {360, 640}},   // just enough
           Case{{853, 472}, {265, 472}},   // too low: the height sets the size
           Case{{300, 900}, {300, 533}},   // too narrow: the width does
           Case{{200, 300}, {168, 300}},   // both short, the height more
           Case{{0, 0}, {1, 1}},
       }) {
    const WindowSize got = FitWindowSize(kHandheldSize, c.room);
    EXPECT_EQ(got, c.expected) << c.room.width << " x " << c.room.height << " gave " << got.width
                               << " x " << got.height;
    EXPECT_LE(got.width, std::max(c.room.width, 1));
    EXPECT_LE(got.height, std::max(c.room.height, 1));
  }
}

// The program's window, shown as main shows it, on a screen of the given size and scale.
std::map<std::string, QRect> ShowFirstWindow(int width, int height, const char* scale) {
  QTemporaryDir dir;
  const QString config = dir.filePath("screen.json");
  QFile file(config);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QStringLiteral(R"({"screens": [{"name": "probe", "x": 0, "y": 0, "width": %1,)"
                            R"( "height": %2, "logicalDpi": 96, "dpr": 1}]})")
                 .arg(width)
                 .arg(height)
                 .toUtf8());
  file.close();
  QProcess probe;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
  env.insert("QT_SCALE_FACTOR", scale);
  probe.setProcessEnvironment(env);
  probe.start(QStringLiteral(VELMORA_BUILD_DIR "/tests/first_window_probe"), {});
  EXPECT_TRUE(probe.waitForFinished(10000));
  EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
  std::map<std::string, QRect> rects;
  for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
    const QList<QByteArray> f = line.split(' ');
    if (f.size() == 5) {
      rects[f[0].toStdString()] = QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt());
    }
  }
  return rects;
}

// On the usual screens at the usual scales the whole window, soft keys included, is on the
// screen; where there is room it has the handheld's size, else that size's aspect.
TEST(FirstWindow, FitsTheScreenAtEveryScale) {
  for (const QSize screen : {QSize(1280, 1024), QSize(1366, 768)}) {
    for (const char* scale : {"1", "1.5", "2"}) {
      const std::string where = std::to_string(screen.width()) + " x " +
                                std::to_string(screen.height()) + " at scale " + scale;
      std::map<std::string, QRect> seen = ShowFirstWindow(screen.width(), screen.height(), scale);
      ASSERT_EQ(seen.size(), 4u) << where;
      const QRect room = seen["available"];
      EXPECT_TRUE(room.contains(seen["frame"])) << where;
      EXPECT_TRUE(room.contains(seen["softkeys"])) << where;
      EXPECT_TRUE(seen["window"].contains(seen["softkeys"])) << where;
      const QSize size = seen["window"].size();
      if (room.height() >= 640 + 60) {
        EXPECT_EQ(size, QSize(360, 640)) << where;
      } else {
        EXPECT_NEAR(size.width() * 640.0 / size.height(), 360, 2) << where;
        EXPECT_GE(size.height(), room.height() * 4 / 5) << where << ": no smaller than it must";
      }
    }
  }
}

}  // namespace
}  // namespace velmora
