#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "cli_run.h"

namespace velmora {
namespace {

using ::testing::_;
using ::testing::HasSubstr;
using testing_support::CliRun;
using testing_support::Ran;

const std::string kCli = std::string(VELMORA_BUILD_DIR) + "/velmora-cli";

// Runs `command` through the shell, which is given "2>&1" before `redirections`, so only the
// tool's standard error is captured; its output goes where the redirections send it.
CliRun Shell(const std::string& command, const std::string& redirections) {
  const std::string shown = command + " " + redirections;
  FILE* pipe = popen((command + " 2>&1 " + redirections).c_str(), "r");
  if (pipe == nullptr) return {shown, -1, "", "popen failed"};
  std::string err;
  char buffer[256];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) err.append(buffer, n);
  const int raw = pclose(pipe);
  return {shown, WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, "", err};
}

TEST(CliProcess, ExitStatusReachesTheShell) {
  EXPECT_THAT(Shell(kCli + " convert Speed km/h mph 100", ">/dev/null"), Ran(0));
  EXPECT_THAT(Shell(kCli + " convert Speed km/h furlong 100", ">/dev/null"), Ran(2));
  EXPECT_THAT(Shell(kCli, ">/dev/null"), Ran(2));
}

TEST(CliProcess, UnwritableOutputGivesOneWithAMessage) {
  const std::string commands[] = {
      kCli + " convert Speed km/h mph 100",
      kCli + " categories",
      "printf '1\\n2\\n' | " + kCli + " convert Speed km/h mph",
  };
  for (const std::string& command : commands) {
    for (const char* output : {">/dev/full", ">&-"}) {
      EXPECT_THAT(Shell(command, output), Ran(1, _, "velmora-cli: cannot write standard output\n"));
    }
  }
}

TEST(CliProcess, UnreadableInputGivesOneWithAMessage) {
  for (const char* input : {"<&-", "</"}) {
    EXPECT_THAT(Shell(kCli + " convert Speed km/h mph", std::string(">/dev/null ") + input),
                Ran(1, _, HasSubstr("cannot read standard input: ")));
  }
}

// The tool with both ends of its standard streams held here, to talk to it line by line.
class Conversation {
 public:
  explicit Conversation(const char* const* argv) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, const_cast<char* const*>(argv), environ) !=
        0) {
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    toTool_ = in[1];
    fromTool_ = out[0];
  }
  ~Conversation() {
    EndInput();
    if (fromTool_ >= 0) close(fromTool_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool started() const { return pid_ > 0; }

  void Say(const std::string& text) {
    ASSERT_EQ(write(toTool_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  void EndInput() {
    if (toTool_ >= 0) close(toTool_);
    toTool_ = -1;
  }
  // What the tool writes until `wanted` bytes came, the output ended or ten seconds passed.
  std::string Hear(std::size_t wanted) {
    std::string heard;
    pollfd ready{fromTool_, POLLIN, 0};
    char buffer[256];
    while (heard.size() < wanted && poll(&ready, 1, 10'000) == 1) {
      const ssize_t n = read(fromTool_, buffer, sizeof buffer);
      if (n <= 0) break;
      heard.append(buffer, static_cast<std::size_t>(n));
    }
    return heard;
  }
  int Wait() {
    int raw = 0;
    waitpid(pid_, &raw, 0);
    pid_ = -1;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

 private:
  pid_t pid_ = -1;
  int toTool_ = -1;
  int fromTool_ = -1;
};

TEST(CliProcess, StreamedResultsShowWhileTheInputIsStillOpen) {
  const char* const argv[] = {kCli.c_str(), "convert", "Speed", "km/h", "mph", nullptr};
  Conversation tool(argv);
  ASSERT_TRUE(tool.started());
  tool.Say("100\n");
  EXPECT_EQ(tool.Hear(8), "62.1371\n");
  tool.Say("20");
  tool.Say("0");
  tool.EndInput();
  EXPECT_EQ(tool.Hear(100), "124.2742\n");
  EXPECT_EQ(tool.Wait(), 0);
}

}  // namespace
}  // namespace velmora
