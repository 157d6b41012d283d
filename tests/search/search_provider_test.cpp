#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QElapsedTimer>
#include <QThread>
#include <cstdlib>
#include <string>

#include "../support/private_session_bus.h"
#include "../support/temp_folder.h"
#include "engine/unit_tables.h"
#include "search/krunner_runner.h"
#include "search/search_service.h"

namespace velmora {
namespace {

using testing_support::PrivateSessionBus;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

const std::string kProvider = std::string(VELMORA_BUILD_DIR) + "/velmora-search-provider";
const QString kService = QString::fromLatin1(kSearchServiceName);
const QString kGnome = QStringLiteral("org.gnome.Shell.SearchProvider2");
const QString kKRunner = QStringLiteral("org.kde.krunner1");

// The provider as D-Bus starts it, on a bus of the test's own, in a home of the test's own (what it
// starts, Velmora Standard included, keeps its settings there). Its clipboard is a stand-in
// wl-copy that keeps what it is given in a file.
class SearchProviderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_.path() / "services");
    std::filesystem::create_directories(folder_.path() / "bin");
    std::filesystem::create_directories(folder_.path() / "runtime");
    std::filesystem::permissions(folder_.path() / "runtime", std::filesystem::perms::owner_all);
    WriteBytes(
        folder_.path() / "services" / (std::string(kSearchServiceName) + ".service"),
        "[D-BUS Service]\nName=" + std::string(kSearchServiceName) + "\nExec=" + kProvider + "\n");
    const std::filesystem::path copy = folder_.path() / "bin" / "wl-copy";
    WriteBytes(copy, "#!/bin/sh\ncat > \"$VELMORA_TEST_CLIPBOARD\"\n");
    std::filesystem::permissions(copy, std::filesystem::perms::owner_all);
    bus_ = std::make_unique<PrivateSessionBus>(
        folder_.path() / "services",
        std::vector<std::string>{
            "PATH=" + (folder_.path() / "bin").string() + ":" + std::getenv("PATH"),
            "HOME=" + folder_.path().string(),
            "XDG_CONFIG_HOME=" + (folder_.path() / "config").string(),
            "XDG_RUNTIME_DIR=" + (folder_.path() / "runtime").string(),
            "WAYLAND_DISPLAY=velmora-test", "VELMORA_TEST_CLIPBOARD=" + Clipboard().string(),
            "QT_QPA_PLATFORM=offscreen", "VELMORA_STARTUP_PROBE=1"});
    ASSERT_FALSE(bus_->address().empty()) << "dbus-daemon did not start";
    connection_ = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(QString::fromStdString(bus_->address()), Name()));
    ASSERT_TRUE(connection_->isConnected());
    RegisterKRunnerTypes();
  }
  void TearDown() override {
    // The provider this test's calls started ends with its bus; it is asked to end first.
    if (connection_ && connection_->interface()->isServiceRegistered(kService)) {
      const uint pid = connection_->interface()->servicePid(kService);
      if (pid > 0) kill(static_cast<pid_t>(pid), SIGTERM);
    }
    connection_.reset();
    QDBusConnection::disconnectFromBus(Name());
    bus_.reset();
  }

  static QString Name() { return QStringLiteral("velmora-search-test"); }
  std::filesystem::path Clipboard() const { return folder_.path() / "clipboard"; }

  QDBusMessage Call(const QString& path, const QString& interface, const QString& method,
                    const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, path, interface, method);
    call.setArguments(arguments);
    return connection_->call(call, QDBus::Block, 10000);
  }
  QDBusMessage Gnome(const QString& method, const QVariantList& arguments) {
    return Call(QString::fromLatin1(kGnomeSearchPath), kGnome, method, arguments);
  }
  QDBusMessage KRunner(const QString& method, const QVariantList& arguments) {
    return Call(QString::fromLatin1(kKRunnerPath), kKRunner, method, arguments);
  }
  QStringList Ids(const QStringList& terms) {
    const QDBusMessage reply = Gnome(QStringLiteral("GetInitialResultSet"), {terms});
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    return reply.arguments().value(0).toStringList();
  }
  QList<QVariantMap> Metas(const QStringList& ids) {
    const QDBusMessage reply = Gnome(QStringLiteral("GetResultMetas"), {ids});
    EXPECT_EQ(reply.signature(), QStringLiteral("aa{sv}"));
    return qdbus_cast<QList<QVariantMap>>(reply.arguments().value(0));
  }
  // Waits a while for the stand-in clipboard to be written.
  std::string ClipboardText() {
    QElapsedTimer waited;
    waited.start();
    while (!std::filesystem::exists(Clipboard()) && waited.elapsed() < 5000) QThread::msleep(10);
    return ReadBytes(Clipboard());
  }

  TempFolder folder_;
  std::unique_ptr<PrivateSessionBus> bus_;
  std::unique_ptr<QDBusConnection> connection_;
};

TEST_F(SearchProviderTest, GnomeShellGetsTheResultsOfAQueryWithTheirTexts) {
  const QStringList ids = Ids({"100", "km/h", "to", "mph"});
  ASSERT_EQ(ids.size(), 1);
  const QList<QVariantMap> metas = Metas({ids[0]});
  ASSERT_EQ(metas.size(), 1);
  EXPECT_EQ(metas[0].value("id").toString(), ids[0]);
  EXPECT_EQ(metas[0].value("name").toString(), "62.1371 mph");
  EXPECT_EQ(metas[0].value("description").toString(), "100 km/h to mph");
  EXPECT_EQ(metas[0].value("clipboardText").toString(), "62.1371 mph");

  const QDBusMessage narrower =
      Gnome(QStringLiteral("GetSubsearchResultSet"), {ids, QStringList{"100", "km/h"}});
  const QStringList every = narrower.arguments().value(0).toStringList();
  ASSERT_EQ(static_cast<std::size_t>(every.size()), CategoryTableOf(6).units.size())
      << "every unit of the category";
  EXPECT_EQ(Metas({every[0]}).value(0).value("name").toString(), "27.7778 m/s");

  EXPECT_EQ(Metas(Ids({"100", "EUR", "in", "USD"})).value(0).value("name").toString(),
            "104.11 USD");
  EXPECT_TRUE(Ids({"firefox"}).isEmpty());
  EXPECT_TRUE(Ids({"100", "furlongs"}).isEmpty());
  EXPECT_TRUE(Ids({"1", QString(300, u'm')}).isEmpty());
}

// Ids come from outside: anything that is not an id the provider gave has no result.
TEST_F(SearchProviderTest, IdsItNeverGaveHaveNoResult) {
  const QList<QVariantMap> metas = Metas({"mph", "\t", "mph\tfirefox", "kg\t100 km/h to mph",
                                          "mph\t100 km/h to mph", QString(100000, u'\t')});
  ASSERT_EQ(metas.size(), 1);
  EXPECT_EQ(metas[0].value("name").toString(), "62.1371 mph");
  Gnome(QStringLiteral("ActivateResult"), {"rm -rf /\t1 m to km", QStringList{}, 0u});
  EXPECT_FALSE(std::filesystem::exists(Clipboard()));
}

TEST_F(SearchProviderTest, ActivatingAResultCopiesItsText) {
  const QStringList terms{"5", "ft", "in", "m"};
  const QStringList ids = Ids(terms);
  ASSERT_EQ(ids.size(), 1);
  const QDBusMessage reply = Gnome(QStringLiteral("ActivateResult"), {ids[0], terms, 0u});
  EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage);
  EXPECT_EQ(ClipboardText(), "1.5240 m");
  EXPECT_EQ(Gnome(QStringLiteral("LaunchSearch"), {terms, 0u}).type(), QDBusMessage::ReplyMessage);
}

TEST_F(SearchProviderTest, KRunnerMatchesAndRunsAQuery) {
  const QDBusMessage actions = KRunner(QStringLiteral("Actions"), {});
  EXPECT_EQ(actions.signature(), QStringLiteral("a(sss)"));
  EXPECT_TRUE(qdbus_cast<RemoteActions>(actions.arguments().value(0)).isEmpty());

  const QDBusMessage reply = KRunner(QStringLiteral("Match"), {QStringLiteral("100 km/h to mph")});
  ASSERT_EQ(reply.signature(), QStringLiteral("a(sssida{sv})"));
  const RemoteMatches matches = qdbus_cast<RemoteMatches>(reply.arguments().value(0));
  ASSERT_EQ(matches.size(), 1);
  EXPECT_EQ(matches[0].text, "62.1371 mph");
  EXPECT_EQ(matches[0].iconName, "velmora");
  EXPECT_EQ(matches[0].type, KRunnerRunner::kExactMatch);
  EXPECT_EQ(matches[0].properties.value("subtext").toString(), "100 km/h to mph");
  EXPECT_EQ(matches[0].properties.value("category").toString(), "Velmora Standard");

  const RemoteMatches every = qdbus_cast<RemoteMatches>(
      KRunner(QStringLiteral("Match"), {QStringLiteral("0 °C")}).arguments().value(0));
  ASSERT_EQ(every.size(), 3);
  EXPECT_EQ(every[1].text, "32.0000 F");
  EXPECT_EQ(every[1].type, KRunnerRunner::kPossibleMatch);
  EXPECT_GT(every[0].relevance, every[1].relevance);

  EXPECT_TRUE(
      qdbus_cast<RemoteMatches>(
          KRunner(QStringLiteral("Match"), {QStringLiteral("konsole")}).arguments().value(0))
          .isEmpty());
  KRunner(QStringLiteral("Run"), {every[1].id, QString()});
  EXPECT_EQ(ClipboardText(), "32.0000 F");
}

// Started by hand on a bus that would not start it: it takes the name, answers, and ends once
// idle; a second copy finds the name taken.
TEST(SearchProvider, EndsWhenIdleAndRunsOnce) {
  TempFolder services;
  PrivateSessionBus bus(services.path());
  ASSERT_FALSE(bus.address().empty());
  std::vector<std::string> variables =
      PrivateSessionBus::WithEnvironment({"DBUS_SESSION_BUS_ADDRESS=" + bus.address()});
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  const auto start = [&] {
    const char* const argv[] = {kProvider.c_str(), "--idle-seconds", "1", nullptr};
    pid_t pid = -1;
    posix_spawn(&pid, kProvider.c_str(), nullptr, nullptr, const_cast<char* const*>(argv),
                envp.data());
    return pid;
  };
  // Its exit status; a copy still running after ten seconds is stopped and counts as -1.
  const auto waitFor = [](pid_t pid) {
    int status = 0;
    for (int i = 0; i < 1000; ++i) {
      if (waitpid(pid, &status, WNOHANG) == pid)
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      QThread::msleep(10);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
  };
  QDBusConnection connection =
      QDBusConnection::connectToBus(QString::fromStdString(bus.address()), "velmora-idle-test");
  const pid_t first = start();
  ASSERT_GT(first, 0);
  for (int i = 0; i < 500 && !connection.interface()->isServiceRegistered(kService); ++i) {
    QThread::msleep(10);
  }
  ASSERT_TRUE(connection.interface()->isServiceRegistered(kService));
  EXPECT_EQ(waitFor(start()), 1) << "the name is taken";
  EXPECT_EQ(waitFor(first), 0) << "ended when idle";
  QDBusConnection::disconnectFromBus("velmora-idle-test");
}

}  // namespace
}  // namespace velmora
