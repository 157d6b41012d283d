#include "platform/single_instance.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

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
  const QByteArray folder = QFile::encodeName(runtime.path()) + '/';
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
            QFile::encodeName(folder + "/Velmora Standard"));
  EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);

  // One that others may enter is not used.
  ASSERT_EQ(::chmod(folder.toLocal8Bit().constData(), 0755), 0);
  EXPECT_EQ(SingleInstance::ServerName("Velmora Standard", "offscreen"), QByteArray());
  ASSERT_TRUE(QDir(folder).removeRecursively());
  ASSERT_TRUE(QFile::link(temp.path(), folder));
  EXPECT_EQ(SingleInstance::ServerName("Velmora Standard", "offscreen"), QByteArray());
}

// A runtime folder that others may enter, or that is not the user's own folder, would let another
// user hold the lock first: the folder of the user's alone in the temporary folder is used instead.
TEST_F(SessionEnvironment, ARuntimeFolderOthersMayEnterIsNotUsed) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  qputenv("TMPDIR", QFile::encodeName(temp.path()));
  const QByteArray fallback = QFile::encodeName(temp.path()) + "/velmora-" +
                              QByteArray::number(getuid()) + "/Velmora Standard";
  const QByteArray folder = QFile::encodeName(runtime.path());
  const QByteArray place = folder + "/place";
  // A folder of the given mode, whatever the umask.
  const auto folderOfMode = [&place](mode_t mode) {
    return [&place, mode] {
      ASSERT_EQ(::mkdir(place.constData(), 0700), 0);
      ASSERT_EQ(::chmod(place.constData(), mode), 0);
    };
  };
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"world-writable", folderOfMode(0777)},
      {"sticky and world-writable", folderOfMode(01777)},
      {"readable by the group", folderOfMode(0750)},
      {"without the owner's write", folderOfMode(0500)},
      {"a link to a private folder",
       [&] { ASSERT_EQ(::symlink(folder.constData(), place.constData()), 0); }},
      {"a file", [&] { ::close(::open(place.constData(), O_CREAT | O_WRONLY, 0700)); }},
      {"missing", [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    qputenv("XDG_RUNTIME_DIR", place);
    EXPECT_EQ(SingleInstance::ServerName("Velmora Standard", "offscreen"), fallback);
    ::unlink(place.constData());
    ::rmdir(place.constData());
  }
  if (::geteuid() == 0) {  // another user's folder can be made only as root
    ASSERT_EQ(::mkdir(place.constData(), 0700), 0);
    ASSERT_EQ(::chown(place.constData(), 65534, 65534), 0);
    qputenv("XDG_RUNTIME_DIR", place);
    EXPECT_EQ(SingleInstance::ServerName("Velmora Standard", "offscreen"), fallback);
    ::rmdir(place.constData());
  }
}

// The path is the runtime folder's bytes, whatever they are: Latin-1 or not text at all.
TEST_F(SessionEnvironment, ARuntimeFolderWhoseNameIsNoTextIsUsedAsItIs) {
  for (const char* name : {"r\xe9pertoire", "\xff\xfe"}) {
    const QByteArray folder = QFile::encodeName(runtime.path()) + '/' + name;
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    qputenv("XDG_RUNTIME_DIR", folder);
    EXPECT_EQ(SingleInstance::ServerName("Velmora Standard", "offscreen"),
              folder + "/Velmora Standard");
  }
}

}  // namespace
}  // namespace velmora
