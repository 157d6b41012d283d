#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "cli_run.h"

namespace velmora {
namespace {

using ::testing::_;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ResultOf;
using testing_support::Cli;
using testing_support::CliRun;
using testing_support::Ran;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

const std::string kCli = std::string(VELMORA_BUILD_DIR) + "/velmora-cli";
const std::filesystem::path kUiFixtures =
    (std::filesystem::path(VELMORA_FIXTURES) / "../../ui/fixtures").lexically_normal();

constexpr char kHandRates[] = "20080315\r\nUSD 1\r\nEUR 1.50\r\nGBP 2.5\r\nusd 3\r\n";

// A home of the test's own whose user-dirs.dirs puts Documents inside it, for this process and
// the tools it starts.
class CurrencyCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(home_.path() / ".config");
    WriteBytes(home_.path() / ".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n");
    documents_ = home_.path() / "Documents";
    for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
      const char* old = getenv(name);
      saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    }
    setenv("HOME", home_.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home_.path() / ".config").c_str(), 1);
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
  }

  void PutRateFile(const std::string& bytes) {
    std::filesystem::create_directories(documents_);
    WriteBytes(RateFile(), bytes);
  }
  std::filesystem::path RateFile() const { return documents_ / "zqrCurRates.dat"; }

  // The real tool, with no display and standard error apart.
  CliRun Tool(const std::string& args) {
    const std::filesystem::path errors = home_.path() / "stderr";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + kCli +
                                " " + args + " 2>" + errors.string();
    FILE* pipe = popen(command.c_str(), "r");
    const std::string shown = "velmora-cli " + args;
    if (pipe == nullptr) return {shown, -1, "", "popen failed"};
    std::string out;
    char buffer[256];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      out.append(buffer, n);
    const int raw = pclose(pipe);
    return {shown, WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, out, ReadBytes(errors)};
  }

  TempFolder home_;
  std::filesystem::path documents_;

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

TEST_F(CurrencyCliTest, RatesShowsTheRatesInUseWithTheirDateAndSource) {
  EXPECT_THAT(
      Tool("rates"),
      Ran(0, AllOf(ResultOf("the first line", FirstLine,
                            "2025-02-28\t" + std::string(VELMORA_BUILD_DIR) +
                                "/zqrCurRates.dat\tThe rate file that came with the program"),
                   HasSubstr("\nEUR\t1\n"), HasSubstr("\nUSD\t0.96052252425319384\n"))));

  // One line per code in code order, the text of the line that counts, as the file writes it.
  PutRateFile(kHandRates);
  EXPECT_THAT(Tool("rates"), Ran(0,
                                 "2008-03-15\t" + RateFile().string() +
                                     "\tThe rate file in your documents folder\n"
                                     "EUR\t1.50\nGBP\t2.5\nUSD\t1\nusd\t3\n",
                                 ""));
}

TEST_F(CurrencyCliTest, ACurrencyQueryShowsTheAmountAsTheRowsDoAndTheCode) {
  PutRateFile(kHandRates);
  const std::pair<std::string, std::string> cases[] = {
      {"'100 USD to EUR'", "66.67 EUR\n"},
      {"100 us dollar in euro", "66.67 EUR\n"},
      {"'1234567 EUR to USD' --group", "1,851,850.50 USD\n"},
      {"'100 EUR'", "100.00\tEUR\n60.00\tGBP\n150.00\tUSD\n50.00\tusd\n"},
      {"'-0 USD to EUR'", "0.00 EUR\n"},
  };
  for (const auto& [args, expected] : cases) EXPECT_THAT(Tool(args), Ran(0, expected));
  EXPECT_THAT(Tool("'1e999 USD to EUR'"), Ran(2, "", "velmora-cli: number too large\n"));
  EXPECT_THAT(Tool("'100 EUR to JPY'"),
              Ran(1, _, "velmora-cli: the rate file has no rate for 'JPY'\n"));
  PutRateFile("");
  EXPECT_THAT(Tool("'100 EUR to USD'"),
              Ran(1, _,
                  ResultOf("the first line", FirstLine,
                           "Unable to load the rate file. Please install the latest "
                           "version of Velmora Standard.")));
}

TEST_F(CurrencyCliTest, AnUnreadableRateFileGivesTheScreensMessageAndNamesTheBadLine) {
  const std::string unreadable =
      "Unable to load the rate file. Please install the latest version of Velmora Standard.\n";
  struct Case {
    const char* content;
    const char* named;  // after the file's path; nullptr: no line is named
  };
  const Case cases[] = {
      {"", nullptr},
      {"20250228\nEUR 1\nUSD 5E-320\n", ":3: 'USD 5E-320': the rate is too small"},
      {"20250228\r\nUSD 1\r\n\r\nEUR -1\r\n", ":4: 'EUR -1': the rate is negative"},
      {"20250228\nEUR 1\nUSD 1.04\nEUR 2\n", ":4: 'EUR 2': the currency has a rate already"},
      {"20250228\nEUR 1\nUSD NaN\n", ":3: 'USD NaN': the rate is not a finite number"},
      {"20250228\nEUR 1\nUSD 1e999\n", ":3: 'USD 1e999': the rate is not a finite number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    PutRateFile(c.content);
    const std::string err =
        unreadable +
        (c.named ? "velmora-cli: " + RateFile().string() + c.named + "\n" : std::string());
    for (const char* args : {"rates", "currency 100 EUR USD"}) {
      EXPECT_THAT(Tool(args), Ran(1, "", err));
    }
  }
}

// The local web server of the download tests (tests/ui/fixtures/rate_server.py).
class RateServer {
 public:
  RateServer() {
    int out[2];
    if (pipe(out) != 0) return;
    const std::string script = (kUiFixtures / "rate_server.py").string();
    const std::string rates = (kUiFixtures / "rates_20240102.dat").string();
    const std::string feed = (kUiFixtures / "eurofxref_20250228.xml").string();
    const char* const argv[] = {"python3", script.c_str(), rates.c_str(), feed.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    if (posix_spawnp(&pid_, "python3", &actions, nullptr, const_cast<char* const*>(argv),
                     environ) != 0) {
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string port;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') port.push_back(c);
    close(out[0]);
    port_ = port;
  }
  ~RateServer() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  std::string Url(const char* path) const { return "http://127.0.0.1:" + port_ + path; }

 private:
  pid_t pid_ = -1;
  std::string port_;
};

TEST_F(CurrencyCliTest, DownloadPutsTheNewFileInPlaceOnlyWhenTheAnswerIsGood) {
  RateServer server;
  EXPECT_THAT(Tool("rates --download " + server.Url("/feed")),
              Ran(0, "", "Rate File has been successfully downloaded.\n"));
  const std::string downloaded = ReadBytes(RateFile());
  EXPECT_EQ(downloaded.substr(0, 17), "20250228\r\nEUR 1\r\n");
  EXPECT_EQ(FirstLine(Tool("rates").out),
            "2025-02-28\t" + RateFile().string() + "\tDownloaded from " + server.Url("/feed"));
  EXPECT_EQ(Tool("currency 100 EUR USD").out, "USD\t1.041100\t104.11\n");

  for (const char* path :
       {"/missing", "/html", "/feed-truncated", "/feed-zero-rate", "/endless-chunked",
        "/good+USD%20-1", "/good+CAD%202", "/good+JPY%20NaN", "/good+JPY%201e999"}) {
    SCOPED_TRACE(path);
    EXPECT_THAT(Tool("rates --download " + server.Url(path)),
                Ran(1, _, "Rate File download has failed!\n"));
    EXPECT_EQ(ReadBytes(RateFile()), downloaded);
    EXPECT_FALSE(std::filesystem::exists(documents_ / "zqrCurRates.tmp"));
  }
  EXPECT_THAT(Tool("rates --download file:///etc/hostname"), Ran(1));
  EXPECT_EQ(ReadBytes(RateFile()), downloaded);
}

TEST_F(CurrencyCliTest, ADocumentsFolderWhoseNameIsNoUtf8TextStillGetsItsDownload) {
  RateServer server;
  // A Latin-1 name, and bytes that begin no character at all.
  for (const std::string name : {"Dok\xFCmente", "\xFF\xFE"}) {
    WriteBytes(home_.path() / ".config/user-dirs.dirs",
               "XDG_DOCUMENTS_DIR=\"$HOME/" + name + "\"\n");
    documents_ = home_.path() / name;
    EXPECT_THAT(Tool("rates --download " + server.Url("/good")),
                Ran(0, "", "Rate File has been successfully downloaded.\n"));
    EXPECT_EQ(ReadBytes(RateFile()), ReadBytes(kUiFixtures / "rates_20240102.dat"));
    EXPECT_FALSE(std::filesystem::exists(documents_ / "zqrCurRates.tmp"));
    EXPECT_EQ(FirstLine(Tool("rates").out),
              "2024-01-02\t" + RateFile().string() + "\tDownloaded from " + server.Url("/good"));
  }
}

struct FetchRun {
  int status;
  long peakKib;
  std::chrono::milliseconds took;
};

// velmora-rate-fetch itself, as velmora-cli starts it (with its own time limit unless one is
// given), with its exit status, its peak resident size and how long it ran. A memory limit far
// above the download's own keeps a fault from filling the machine.
FetchRun RunRateFetch(const std::string& url, const std::filesystem::path& documents,
                      const char* limitMs = nullptr) {
  const std::string program = std::string(VELMORA_BUILD_DIR) + "/velmora-rate-fetch";
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
#ifndef __SANITIZE_ADDRESS__
    // AddressSanitizer's shadow memory alone is far more.
    const rlimit net{rlim_t{1} << 30, rlim_t{1} << 30};
    setrlimit(RLIMIT_DATA, &net);
#endif
    execl(program.c_str(), program.c_str(), url.c_str(), documents.c_str(), limitMs, nullptr);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return {-1, 0, {}};
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss,
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                start)};
}

TEST_F(CurrencyCliTest, AnEndlessAnswerFailsInLittleMemoryAndKeepsTheOldFile) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer's shadow memory counts against any data limit";
#endif
  PutRateFile(kHandRates);
  RateServer server;
  // The last sends one chunk announced as 1 TiB as fast as it can: Qt's reader takes it in
  // before it looks at its buffer's size.
  for (const char* path :
       {"/endless", "/endless-chunked", "/endless-length", "/endless-gzip", "/endless-one-chunk"}) {
    SCOPED_TRACE(path);
    const FetchRun run = RunRateFetch(server.Url(path), documents_);
    EXPECT_EQ(run.status, 1);
    EXPECT_LT(run.peakKib, 64 * 1024);
    EXPECT_EQ(ReadBytes(RateFile()), kHandRates);
    EXPECT_FALSE(std::filesystem::exists(documents_ / "zqrCurRates.tmp"));
  }
  EXPECT_EQ(RunRateFetch(server.Url("/good"), documents_).status, 0) << "a good answer still fits";
}

TEST_F(CurrencyCliTest, TheTimeLimitEndsTheFetchWhateverTheServerSends) {
  PutRateFile(kHandRates);
  RateServer server;
  // Floods that keep Qt's network thread busy past its abort and its end.
  for (const char* path : {"/continue-flood", "/header-flood", "/hang"}) {
    SCOPED_TRACE(path);
    const FetchRun run = RunRateFetch(server.Url(path), documents_, "1000");
    EXPECT_EQ(run.status, 1);
    EXPECT_LT(run.took, std::chrono::milliseconds(3000));
    EXPECT_EQ(ReadBytes(RateFile()), kHandRates);
    EXPECT_FALSE(std::filesystem::exists(documents_ / "zqrCurRates.tmp"));
  }
}

TEST_F(CurrencyCliTest, ABodyThatUnpacksBeyondTheSizeLimitFailsLongBeforeTheTimeLimit) {
  PutRateFile(kHandRates);
  RateServer server;
  // 256 KiB that unpack to 256 MiB, the connection held open afterwards.
  const FetchRun run = RunRateFetch(server.Url("/gzip-bomb"), documents_, "60000");
  EXPECT_EQ(run.status, 1);
  EXPECT_LT(run.took, std::chrono::seconds(30));
  EXPECT_EQ(ReadBytes(RateFile()), kHandRates);
  EXPECT_FALSE(std::filesystem::exists(documents_ / "zqrCurRates.tmp"));
}

TEST_F(CurrencyCliTest, CurrencyShowsEachTargetAsTheRowsDo) {
  PutRateFile(kHandRates);
  struct Case {
    std::vector<std::string_view> args;
    std::string expected;
  };
  const Case cases[] = {
      {{"currency", "100", "USD", "EUR", "GBP"}, "EUR\t0.666667\t66.67\nGBP\t0.400000\t40.00\n"},
      {{"currency", "100", "EUR", "USD"}, "USD\t1.500000\t150.00\n"},
      {{"currency", "1234567", "EUR", "USD", "--group"}, "USD\t1.500000\t1,851,850.50\n"},
      {{"currency", "abc", "EUR", "USD"}, "USD\t1.500000\t0.00\n"},
      {{"currency", "-0", "EUR", "USD"}, "USD\t1.500000\t0.00\n"},
      {{"currency", "100", "USD", "XYZ", "usd"}, "XYZ\t0.000000\t0.00\nusd\t0.333333\t33.33\n"},
      {{"currency", "100", "XYZ", "USD"}, "USD\t0.000000\t0.00\n"},
  };
  for (const Case& c : cases) EXPECT_THAT(Cli(c.args), Ran(0, c.expected, ""));
}

TEST_F(CurrencyCliTest, BadWordsAreNamedAndGiveTwo) {
  struct Case {
    std::vector<std::string_view> args;
    std::string named;
  };
  const Case cases[] = {
      {{"currency"}, "AMOUNT"},
      {{"currency", "1"}, "FROM"},
      {{"currency", "1", "USD"}, "TO"},
      {{"currency", "1", "USD", "EURO"}, "'EURO'"},
      {{"currency", "1", "US", "EUR"}, "'US'"},
      {{"currency", "1", "USD", "EUR", "--fast"}, "'--fast'"},
      {{"rates", "extra"}, "'extra'"},
      {{"rates", "--download", "http://a.test/", "http://b.test/"}, "'http://b.test/'"},
  };
  for (const Case& c : cases) EXPECT_THAT(Cli(c.args), Ran(2, "", HasSubstr(c.named)));
}

}  // namespace
}  // namespace velmora
