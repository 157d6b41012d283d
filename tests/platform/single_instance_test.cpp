#include "platform/single_instance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace velmora {
namespace {

// Sets the variables a start reads, and puts them back afterwards.
class SessionEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtime.isValid());
    for (const char* name : kNames)
      saved.emplace_back(name, qgetenv(name), qEnvironmentVariableIsSet(name));
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  }
  void TearDown() override {
    for (const auto& [name, value, set] : saved) {
      if (set) {
        qputenv(name, value);
      } else {
        qunsetenv(name);
      }
    }
  }
  static constexpr const char* kNames[] = {"XDG_RUNTIME_DIR", "DISPLAY", "WAYLAND_DISPLAY",
                                           "TMPDIR"};
  QTemporaryDir runtime;
  std::vector<std::tuple<const char*, QByteArray, bool>> saved;
};

TEST_F(SessionEnvironment, EachDisplayOfTheUserHasANameOfItsOwn) {
  const QString title = QStringLiteral("Velmora Standard");
  const QString folder = runtime.path() + QLatin1Char('/');
  qputenv("DISPLAY", ":0");
  qputenv("WAYLAND_DISPLAY", "wayland-1");
  EXPECT_EQ(SingleInstance::ServerName(title, "xcb"), folder + "Velmora Standard-:0");
  EXPECT_EQ(SingleInstance::ServerName(title, "wayland"), folder + "Velmora Standard-wayland-1");
  EXPECT_EQ(SingleInstance::ServerName(title, "offscreen"), folder + "Velmora Standard");
  qputenv("DISPLAY", ":0.1");  // another screen of the same display
  EXPECT_EQ(SingleInstance::ServerName(title, "xcb"), folder + "Velmora Standard-:0");
  qputenv("DISPLAY", "localhost:10.0");
  EXPECT_EQ(SingleInstance::ServerName(title, "xcb"), folder + "Velmora Standard-localhost:10");
  qputenv("WAYLAND_DISPLAY", "/run/other/wayland-0");
  EXPECT_EQ(SingleInstance::ServerName(title, "wayland-egl"),
            folder + "Velmora Standard-%2Frun%2Fother%2Fwayland-0");
}

TEST_F(SessionEnvironment, WithoutARuntimeFolderTheNameLiesInAFolderOfTheUsersAlone) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  qunsetenv("XDG_RUNTIME_DIR");
  qputenv("TMPDIR", temp.path().toLocal8Bit());
  const QString folder = temp.path() + "/velmora-" + QString::number(getuid());
  EXPECT_EQ(SingleInstance::ServerName("Velmora Standard", "offscreen"),
            folder + "/Velmora Standard");
  EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);

  // One that others may enter is not used.
  ASSERT_EQ(::chmod(folder.toLocal8Bit().constData(), 0755), 0);
  EXPECT_EQ(SingleInstance::ServerName("Velmora Standard", "offscreen"), QString());
  ASSERT_TRUE(QDir(folder).removeRecursively());
  ASSERT_TRUE(QFile::link(temp.path(), folder));
  EXPECT_EQ(SingleInstance::ServerName("Velmora Standard", "offscreen"), QString());
}

}  // namespace
}  // namespace velmora
