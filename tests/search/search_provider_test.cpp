#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>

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

// A stand-in program that notes, as it starts, how many copies of it run (files "run.PID" in
// $VELMORA_TEST_RUNS/NAME) in NAME/at-once, one line a start, then runs `body`; ended, it is gone.
void WriteCountingProgram(const std::filesystem::path& file, const std::string& body) {
  const std::string runs = "\"$VELMORA_TEST_RUNS/" + file.filename().string() + "\"";
  WriteBytes(file, "#!/bin/sh\nruns=" + runs + "\nmkdir -p $runs\n" +
                       "trap 'rm -f $runs/run.$$; exit 0' TERM\ntouch $runs/run.$$\n" +
                       "ls $runs | grep -c '^run\\.' >> $runs/at-once\n" + body +
                       "rm -f $runs/run.$$\n");
  std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

// The provider as D-Bus starts it, on a bus of the test's own, in a home of the test's own (what it
// starts, Velmora Standard included, keeps its settings there). Its clipboard is a stand-in
// wl-copy that keeps what it is given in a file and serves it until ended, in the background
// unless told to stay in the foreground, as wl-copy does.
class SearchProviderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_.path() / "services");
    std::filesystem::create_directories(folder_.path() / "bin");
    std::filesystem::create_directories(folder_.path() / "runtime");
    std::filesystem::permissions(folder_.path() / "runtime", std::filesystem::perms::owner_all);
    WriteBytes(folder_.path() / "services" / (std::string(kSearchServiceName) + ".service"),
               "[D-BUS Service]\nName=" + std::string(kSearchServiceName) +
                   "\nExec=" + provider_.string() + "\n");
    WriteBytes(folder_.path() / "bin" / "wl-copy",
               "#!/bin/sh\n[ \"$1\" = --foreground ] && exec \"$0\".serve\n"
               "text=$(cat)\nprintf %s \"$text\" | \"$0\".serve &\n");
    std::filesystem::permissions(folder_.path() / "bin" / "wl-copy",
                                 std::filesystem::perms::owner_all);
    WriteCountingProgram(folder_.path() / "bin" / "wl-copy.serve",
                         "cat > \"$VELMORA_TEST_CLIPBOARD.$$\"\n"
                         "mv \"$VELMORA_TEST_CLIPBOARD.$$\" \"$VELMORA_TEST_CLIPBOARD\"\n"
                         "while :; do sleep 0.1; done\n");
    bus_ = std::make_unique<PrivateSessionBus>(
        folder_.path() / "services",
        std::vector<std::string>{
            "PATH=" + (folder_.path() / "bin").string() + ":" + std::getenv("PATH"),
            "HOME=" + folder_.path().string(),
            "XDG_CONFIG_HOME=" + (folder_.path() / "config").string(),
            "XDG_RUNTIME_DIR=" + (folder_.path() / "runtime").string(),
            "WAYLAND_DISPLAY=velmora-test", "VELMORA_TEST_CLIPBOARD=" + Clipboard().string(),
            "VELMORA_TEST_RUNS=" + Runs().string(), "QT_QPA_PLATFORM=offscreen",
            "VELMORA_STARTUP_PROBE=1"});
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
    // The stand-ins it started outlive it, as the real ones do.
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Runs(), error)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("run.")) kill(std::stoi(name.substr(4)), SIGTERM);
    }
  }

  static QString Name() { return QStringLiteral("velmora-search-test"); }
  std::filesystem::path Clipboard() const { return folder_.path() / "clipboard"; }
  std::filesystem::path Runs() const { return folder_.path() / "runs"; }
  // How many copies of the stand-in `name` ran at once as each started.
  std::vector<int> AtOnce(const std::string& name) const {
    std::vector<int> counts;
    std::istringstream lines(ReadBytes(Runs() / name / "at-once"));
    for (int count = 0; lines >> count;) counts.push_back(count);
    return counts;
  }
  // Waits a while for the stand-ins `name` to settle at `running` copies.
  void WaitUntilRunning(const std::string& name, std::size_t running) const {
    std::size_t now = 0;
    for (int settled = 0, i = 0; settled < 50 && i < 1000; ++i) {
      std::error_code error;
      now = 0;
      for (const auto& entry : std::filesystem::directory_iterator(Runs() / name, error)) {
        now += entry.path().filename().string().starts_with("run.");
      }
      settled = now == running ? settled + 1 : 0;
      QThread::msleep(10);
    }
    EXPECT_EQ(now, running) << name;
  }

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
  std::filesystem::path provider_ = kProvider;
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
  EXPECT_TRUE(Ids({"1e999", "km", "to", "m"}).isEmpty());
  EXPECT_EQ(Metas(Ids({"-0", "km", "to", "m"})).value(0).value("name").toString(), "0 m");
  // Results drop the zeros that end their decimals, keep what is not zero and show clear symbols.
  const std::pair<QStringList, QString> texts[] = {
      {{"5", "ft", "in", "cm"}, "152.4 cm"},
      {{"30", "°C", "in", "F"}, "86 °F"},
      {{"10", "nm", "in", "km"}, "1e-11 km"},
      {{"1", "light", "year", "in", "km"}, "9460730472580.8 km"},
      {{"1e15", "km", "in", "mm"}, "1e+21 mm"},
      {{"100", "EUR", "in", "EUR"}, "100.00 EUR"},
  };
  for (const auto& [terms, name] : texts) {
    EXPECT_EQ(Metas(Ids(terms)).value(0).value("name").toString(), name)
        << terms.join(u' ').toStdString();
  }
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
  EXPECT_EQ(every[1].text, "32 °F");
  EXPECT_EQ(every[1].type, KRunnerRunner::kPossibleMatch);
  EXPECT_GT(every[0].relevance, every[1].relevance);

  EXPECT_TRUE(
      qdbus_cast<RemoteMatches>(
          KRunner(QStringLiteral("Match"), {QStringLiteral("konsole")}).arguments().value(0))
          .isEmpty());
  KRunner(QStringLiteral("Run"), {every[1].id, QString()});
  EXPECT_EQ(ClipboardText(), "32 °F");
}

// Quick activations: the newest text is on the clipboard, served by one tool, and no two tools
// ever served at once (a tool ended as it starts may not get as far as counting).
TEST_F(SearchProviderTest, OneClipboardToolServesTheNewestCopy) {
  QStringList ids;
  for (int metres = 1; metres <= 30; ++metres) {
    ids.append(Ids({QString::number(metres), "m", "to", "cm"}).value(0));
  }
  QList<QDBusPendingCall> calls;
  for (const QString& id : ids) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, QString::fromLatin1(kKRunnerPath),
                                                       kKRunner, QStringLiteral("Run"));
    call.setArguments({id, QString()});
    calls.append(connection_->asyncCall(call, 60000));
  }
  for (QDBusPendingCall& call : calls) call.waitForFinished();
  WaitUntilRunning("wl-copy.serve", 1);
  EXPECT_EQ(ReadBytes(Clipboard()), "3000 cm");
  const std::vector<int> atOnce = AtOnce("wl-copy.serve");
  ASSERT_FALSE(atOnce.empty());
  EXPECT_EQ(*std::max_element(atOnce.begin(), atOnce.end()), 1);
}

// The program beside a copy of the provider is a stand-in whose start takes a while and which
// then hands over to the running copy, as a second start does.
class SearchProviderStartTest : public SearchProviderTest {
 protected:
  SearchProviderStartTest() {
    const std::filesystem::path beside = folder_.path() / "libexec";
    std::filesystem::create_directories(beside);
    provider_ = beside / "velmora-search-provider";
    std::filesystem::copy_file(kProvider, provider_);
    WriteCountingProgram(beside / "velmora",
                         "printf '%s|\\n' \"$*\" >> \"$VELMORA_TEST_RUNS/velmora/args\"\n"
                         "sleep 0.3\n");
  }
  std::string Arguments() const { return ReadBytes(Runs() / "velmora" / "args"); }
};

// GNOME Shell's search opens the program on the query, a result on its own; the Shell copies a
// result's text itself, so no clipboard tool runs.
TEST_F(SearchProviderStartTest, LaunchingTheSearchOrAResultOpensTheProgramOnItsQuery) {
  const QStringList terms{"5", "ft", "in", " m"};
  const QStringList ids = Ids(terms);
  ASSERT_EQ(ids.size(), 1);
  EXPECT_EQ(Metas(ids).value(0).value("clipboardText").toString(), "1.524 m");
  EXPECT_EQ(Gnome(QStringLiteral("ActivateResult"), {ids[0], terms, 0u}).type(),
            QDBusMessage::ReplyMessage);
  WaitUntilRunning("velmora", 0);
  EXPECT_EQ(
      Gnome(QStringLiteral("LaunchSearch"), {QStringList{"100", "km/h", "to", "mph"}, 0u}).type(),
      QDBusMessage::ReplyMessage);
  WaitUntilRunning("velmora", 0);
  Gnome(QStringLiteral("ActivateResult"), {"mph\tfirefox", QStringList{}, 0u});
  WaitUntilRunning("velmora", 0);
  EXPECT_EQ(Arguments(), "5 ft in m|\n100 km/h to mph|\n");
  EXPECT_FALSE(std::filesystem::exists(Runs() / "wl-copy.serve"));
}

// Requests while a start is under way are one start after it; never two at once.
TEST_F(SearchProviderStartTest, StartsTheProgramOnceAtATime) {
  QList<QDBusPendingCall> calls;
  for (int i = 0; i < 40; ++i) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        kService, QString::fromLatin1(kGnomeSearchPath), kGnome, QStringLiteral("LaunchSearch"));
    call.setArguments({QStringList{"1", "m"}, 0u});
    calls.append(connection_->asyncCall(call, 60000));
  }
  for (QDBusPendingCall& call : calls) call.waitForFinished();
  WaitUntilRunning("velmora", 0);
  const std::vector<int> atOnce = AtOnce("velmora");
  ASSERT_FALSE(atOnce.empty());
  EXPECT_LE(atOnce.size(), 2u) << "the first start and one after it";
  EXPECT_EQ(*std::max_element(atOnce.begin(), atOnce.end()), 1);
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
