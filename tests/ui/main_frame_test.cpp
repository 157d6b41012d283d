#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <fstream>
#include <iterator>
#include <system_error>

#include "datafile/folders.h"
#include "engine/locale_source.h"
#include "engine/unit_category.h"
#include "engine/unit_tables.h"
#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/page_stack.h"
#include "platform/spin_list_box.h"
#include "settings/app_settings.h"
#include "settings/file_registry.h"
#include "shell/converter_screen.h"
#include "shell/main_frame.h"
#include "shell/settings_report.h"
#include "shell/start_query.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

// One run of the program's window on the store file `file`; `script` drives the converter
// screen once it has started, then the window is closed.
void RunOnce(const std::filesystem::path& file,
             const std::function<void(ConverterScreen&, AppSettings&)>& script) {
  FileRegistry store(file);
  AppSettings settings;
  settings.store = &store;
  testing::TestLocale locale;
  QTemporaryDir documents;
  MainFrame frame(settings, locale, Folders{{}, documents.path().toStdU16String()});
  frame.resize(360, 640);
  frame.show();
  QEventLoop finished;
  QObject::connect(&frame, &MainFrame::finished, &finished, &QEventLoop::quit);
  frame.pages().setPageStartedHook([&](FullScreenDialog& page) {
    script(static_cast<ConverterScreen&>(page), settings);
    frame.close();  // the close request ends the screen first
  });
  QTimer::singleShot(10000, &finished, &QEventLoop::quit);
  finished.exec();
  EXPECT_FALSE(frame.isVisible());
}

TEST(MainFrame, SettingsSurviveARestart) {
  QTemporaryDir dir;
  const std::filesystem::path file = dir.filePath("VelmoraStd/registry").toStdString();
  RunOnce(file, [](ConverterScreen& screen, AppSettings& settings) {
    EXPECT_EQ(settings.Category, 0) << "first run";
    settings.Category = 2;
    screen.SetCategory(2);
    screen.fromList()->SetCurSel(1);
    screen.toList()->SetCurSel(7);
    screen.Convert();
    settings.DeciSize = 0;
    settings.GroupDigits = true;
  });
  ASSERT_TRUE(std::filesystem::exists(file));
  RunOnce(file, [](ConverterScreen& screen, AppSettings& settings) {
    EXPECT_EQ(settings.Category, 2);
    EXPECT_EQ(settings.DeciSize, 0);
    EXPECT_TRUE(settings.GroupDigits);
    EXPECT_EQ(screen.category()->Number(), 2);
    EXPECT_EQ(screen.fromList()->currentText(), "cm");
    EXPECT_EQ(screen.toList()->currentText(), "in");
  });
}

// A query shown before the converter starts is there when it starts; one shown later ends the
// screens above the converter. A text that is no query, or a currency query, is none.
TEST(MainFrame, AQueryIsShownOnTheConverterAtItsStartAndOverTheScreensAboveIt) {
  QTemporaryDir dir;
  FileRegistry store(dir.filePath("registry").toStdString());
  AppSettings settings;
  settings.store = &store;
  testing::TestLocale locale;
  const Folders folders{{}, dir.path().toStdU16String()};
  EXPECT_FALSE(StartQuery({"firefox"}, folders));
  EXPECT_FALSE(StartQuery({"100", "EUR", "to", "USD"}, folders));
  EXPECT_FALSE(StartQuery({}, folders));
  const std::optional<PlainQuery> speed = StartQuery({"100 km/h to mph"}, folders);
  const std::optional<PlainQuery> length = StartQuery({"1.5", "ft", "in", "cm"}, folders);
  ASSERT_TRUE(speed && length);
  MainFrame frame(settings, locale, folders);
  frame.resize(360, 640);
  frame.showQuery(*speed);
  frame.show();
  QEventLoop finished;
  QObject::connect(&frame, &MainFrame::finished, &finished, &QEventLoop::quit);
  frame.pages().setPageStartedHook([&](FullScreenDialog& page) {
    if (frame.pages().depth() > 1) {
      frame.showQuery(*length);
      return;
    }
    auto& screen = static_cast<ConverterScreen&>(page);
    EXPECT_EQ(screen.fromEdit()->text(), "100");
    EXPECT_EQ(screen.fromList()->currentText(), "km/h");
    EXPECT_EQ(screen.toList()->currentText(), "mph");
    EXPECT_TRUE(screen.toEdit()->text().startsWith("62.1"))
        << screen.toEdit()->text().toStdString();
    screen.ShowAllUnits();
    EXPECT_EQ(frame.pages().depth(), 1);
    EXPECT_EQ(screen.fromEdit()->text(), "1.5");
    EXPECT_EQ(screen.fromList()->currentText(), "ft");
    EXPECT_EQ(screen.toList()->currentText(), "cm");
    EXPECT_TRUE(screen.toEdit()->text().startsWith("45.72"))
        << screen.toEdit()->text().toStdString();
    frame.close();
  });
  QTimer::singleShot(10000, &finished, &QEventLoop::quit);
  finished.exec();
  EXPECT_FALSE(frame.isVisible());
}

// A save that fails (here: no folder can be made, or no temporary beside the file) is told once
// however often the run saves, naming the file and the reason; the file on disk stays as it was.
TEST(MainFrame, AFailedSaveIsToldOnceWithTheFileAndTheReasonAndTheOldFileStays) {
  QTemporaryDir dir;
  const std::filesystem::path folder = dir.path().toStdString();
  { std::ofstream(folder / "blocked") << "x"; }
  const std::string old = "[K]\n\"V\"=dword:00000001\n";
  // The temporary's name is a few characters longer than the file's and too long to exist.
  const std::filesystem::path longName = folder / std::string(250, 'r');
  { std::ofstream(longName) << old; }
  struct Case {
    std::filesystem::path file;
    std::errc reason;
  };
  for (const Case& c : {Case{folder / "blocked" / "registry", std::errc::not_a_directory},
                        Case{longName, std::errc::filename_too_long}}) {
    SCOPED_TRACE(c.file.filename().string());
    std::vector<std::u16string> shown;
    SetMessageHook([&shown](std::u16string_view text, MessageIcon, MessageButtons) {
      shown.emplace_back(text);
      return kIdOk;
    });
    {
      FileRegistry store(c.file);
      AppSettings settings;
      settings.store = &store;
      testing::TestLocale locale;
      MainFrame frame(settings, locale, Folders{});
      ReportSaveFailureOnce(store, frame);
      frame.resize(360, 640);
      frame.show();
      QEventLoop finished;
      QObject::connect(&frame, &MainFrame::finished, &finished, &QEventLoop::quit);
      frame.pages().setPageStartedHook([&](FullScreenDialog&) {
        for (const std::uint16_t places : {4, 6}) {
          settings.DeciSize = places;
          settings.Save();
        }
        frame.close();
      });
      QTimer::singleShot(10000, &finished, &QEventLoop::quit);
      finished.exec();
    }
    SetMessageHook({});
    ASSERT_EQ(shown.size(), 1u);
    const QString text = ToQString(shown[0]);
    EXPECT_TRUE(text.contains(QString::fromStdString(c.file.string()))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromStdString(std::make_error_code(c.reason).message())))
        << text.toStdString();
  }
  std::ifstream kept(longName);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), old);
}

// The program itself, started twice on one user's folders.
class TwoCopies : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    env.insert("XDG_RUNTIME_DIR", dir.path());
    env.remove("VELMORA_STARTUP_PROBE");
  }
  void Start(QProcess& process, const QStringList& arguments = {}) {
    process.setProcessEnvironment(env);
    process.setProgram(QStringLiteral(VELMORA_BUILD_DIR "/velmora"));
    process.setArguments(arguments);
    process.start();
    ASSERT_TRUE(process.waitForStarted(5000));
  }
  // A plain connect, as the program's own copies make it.
  static bool Answers(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) return false;
    std::copy(path.begin(), path.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool connected =
        fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) ::close(fd);
    return connected;
  }
  // A copy listens once its socket answers (a socket file may be a killed copy's).
  bool WaitForSocket() {
    for (int i = 0; i < 100; ++i) {
      if (Answers(QFile::encodeName(dir.filePath("Velmora Standard")))) return true;
      QThread::msleep(50);
    }
    return false;
  }
  // `running` is the one copy: a second start is answered once its window is up, and it takes a
  // close request as a normal end.
  void ExpectTheOnlyCopy(QProcess& running) {
    QProcess second;
    Start(second);
    ASSERT_TRUE(second.waitForFinished(5000));
    EXPECT_EQ(second.exitCode(), 0);
    running.terminate();
    ASSERT_TRUE(running.waitForFinished(5000));
    EXPECT_EQ(running.exitCode(), 0);
  }
  QTemporaryDir dir;
  QProcessEnvironment env;
};

TEST_F(TwoCopies, SecondStartActivatesTheFirstAndBothEndWithZero) {
  QProcess first;
  Start(first);
  ASSERT_TRUE(WaitForSocket());
  QProcess second;
  Start(second);
  ASSERT_TRUE(second.waitForFinished(5000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);

  first.terminate();  // a close request: the settings are saved and the run ends normally
  ASSERT_TRUE(first.waitForFinished(5000));
  EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(first.exitCode(), 0);
  EXPECT_TRUE(QFileInfo::exists(dir.filePath("config/VelmoraStd/registry")));
}

// A home whose name is no UTF-8 (Latin-1, or bytes that are no text at all), with the runtime
// folder inside it: the settings file and the single copy's socket are found there as they are.
TEST_F(TwoCopies, AHomeWhoseNameIsNoTextHoldsTheSettingsAndTheSingleCopy) {
  // Given to the program by a shell, as the environment of a process started by Qt is text.
  struct Home {
    const char* bytes;
    const char* octal;  // for the shell's printf
  };
  for (const Home& name : {Home{"\xe9t\xe9", "\\351t\\351"}, Home{"\xff\xfe", "\\377\\376"}}) {
    SCOPED_TRACE(name.octal);
    const QByteArray home = QFile::encodeName(dir.path()) + '/' + name.bytes;
    const QByteArray runtime = home + "/run";
    ASSERT_EQ(::mkdir(home.constData(), 0700), 0);
    ASSERT_EQ(::mkdir(runtime.constData(), 0700), 0);
    const auto startInHome = [&](QProcess& process) {
      QProcessEnvironment inHome = env;
      inHome.remove("XDG_CONFIG_HOME");
      process.setProcessEnvironment(inHome);
      process.start(
          "/bin/sh",
          {"-c", "HOME=$(printf \"$1\") XDG_RUNTIME_DIR=$(printf \"$1/run\") exec \"$2\"", "sh",
           dir.path() + '/' + name.octal, QStringLiteral(VELMORA_BUILD_DIR "/velmora")});
      ASSERT_TRUE(process.waitForStarted(5000));
    };
    QProcess first;
    startInHome(first);
    bool listening = false;
    for (int i = 0; i < 100 && !listening; ++i) {
      listening = Answers(runtime + "/Velmora Standard");
      if (!listening) QThread::msleep(50);
    }
    ASSERT_TRUE(listening) << first.readAllStandardError().toStdString();
    QProcess second;
    startInHome(second);
    ASSERT_TRUE(second.waitForFinished(5000));
    EXPECT_EQ(second.exitCode(), 0);
    first.terminate();
    ASSERT_TRUE(first.waitForFinished(5000));
    EXPECT_EQ(first.exitCode(), 0);
    struct stat saved {};
    EXPECT_EQ(::stat((home + "/.config/VelmoraStd/registry").constData(), &saved), 0);
    // Qt removes no file whose name is no text.
    std::filesystem::remove_all(home.toStdString());
  }
}

TEST_F(TwoCopies, SocketLeftByACrashDoesNotBlockTheStart) {
  QProcess crashed;
  Start(crashed);
  ASSERT_TRUE(WaitForSocket());
  crashed.kill();
  crashed.waitForFinished(5000);
  ASSERT_TRUE(QFileInfo::exists(dir.filePath("Velmora Standard"))) << "SIGKILL leaves it";

  QProcess next;
  Start(next);
  QThread::msleep(300);
  QCoreApplication::processEvents();
  EXPECT_EQ(next.state(), QProcess::Running);
  QProcess third;  // the name is next's now, not merely run past
  Start(third);
  ASSERT_TRUE(third.waitForFinished(5000));
  EXPECT_EQ(third.exitCode(), 0);
  next.terminate();
  ASSERT_TRUE(next.waitForFinished(5000));
  EXPECT_EQ(next.exitCode(), 0);
}

TEST_F(TwoCopies, AnEmptyLockLeftByAKilledStartIsTakenAtOnce) {
  {
    QFile lock(dir.filePath("Velmora Standard.lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  }
  QProcess first;
  Start(first);
  ASSERT_TRUE(WaitForSocket());
  ExpectTheOnlyCopy(first);
}

TEST_F(TwoCopies, StartsKilledAtAnyMomentLeaveNothingAfterTheNextRun) {
  // A kill at every stage of a start: before the lock, holding it, while listening.
  for (int delayMs = 0; delayMs < 300; delayMs += 30) {
    QProcess killed;
    Start(killed);
    QThread::msleep(static_cast<unsigned long>(delayMs));
    killed.kill();
    killed.waitForFinished(5000);
  }
  QProcess next;
  Start(next);
  ASSERT_TRUE(WaitForSocket());
  ExpectTheOnlyCopy(next);
  const QStringList left =
      QDir(dir.path())
          .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  EXPECT_EQ(left, QStringList{"config"});
}

TEST_F(TwoCopies, StartedTogetherOnlyOneRuns) {
  QProcess a;
  QProcess b;
  Start(a);
  Start(b);
  QProcess* ended = nullptr;
  for (int i = 0; i < 100 && !ended; ++i) {
    if (a.waitForFinished(50)) ended = &a;
    if (b.waitForFinished(50)) ended = &b;
  }
  ASSERT_NE(ended, nullptr);
  EXPECT_EQ(ended->exitCode(), 0);
  QProcess& running = ended == &a ? b : a;
  EXPECT_EQ(running.state(), QProcess::Running);
  running.terminate();
  ASSERT_TRUE(running.waitForFinished(5000));
}

// The query a copy was started with, or handed by a later start, is on the converter: its
// category and units are what the run saved.
TEST_F(TwoCopies, TheQueryOfAStartOrOfASecondStartIsShown) {
  const std::filesystem::path file = dir.filePath("config/VelmoraStd/registry").toStdString();
  const auto expectSaved = [&file](const QString& from, const QString& to) {
    RunOnce(file, [&](ConverterScreen& screen, AppSettings& settings) {
      EXPECT_EQ(CategoryName(settings.Category), std::u16string_view(u"Speed"));
      EXPECT_EQ(screen.fromList()->currentText(), from);
      EXPECT_EQ(screen.toList()->currentText(), to);
    });
  };
  {
    QProcess first;
    Start(first, {"100 km/h to mph"});
    ASSERT_TRUE(WaitForSocket());
    QProcess answered;  // once a later start is answered, the window is up
    Start(answered);
    ASSERT_TRUE(answered.waitForFinished(5000));
    first.terminate();
    ASSERT_TRUE(first.waitForFinished(5000));
  }
  expectSaved("km/h", "mph");
  QProcess first;
  Start(first, {"not", "a", "query"});
  ASSERT_TRUE(WaitForSocket());
  for (const QStringList& arguments :
       {QStringList{"5", "knots", "in", "m/s"}, QStringList{"firefox"}, QStringList{}}) {
    QProcess second;
    Start(second, arguments);
    ASSERT_TRUE(second.waitForFinished(5000));
  }
  first.terminate();
  ASSERT_TRUE(first.waitForFinished(5000));
  expectSaved("knot", "m/s");
}

TEST(Program, WithoutADisplaySaysSoAndFails) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(name);
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(VELMORA_BUILD_DIR "/velmora"), {});
  ASSERT_TRUE(process.waitForFinished(5000));
  EXPECT_NE(process.exitCode(), 0);
  const QString error = QString::fromUtf8(process.readAllStandardError());
  EXPECT_TRUE(error.contains("display")) << error.toStdString();
  EXPECT_EQ(error.count('\n'), 1);
}

}  // namespace
}  // namespace velmora
