// Kills a process that saves settings in a loop at random moments and checks after each kill
// that the store holds one whole save, the last finished one or the one after it, and that the
// next start leaves no temporary file behind.
//
//   store_kill_test SAVER [KILLS [SEED]]
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <thread>

#include "settings/file_registry.h"
#include "settings_generation.h"

extern char** environ;

namespace {

using namespace velmora;

// Long enough to cover the saver's start and several saves.
constexpr int kMaxDelayMicroseconds = 20000;

int TemporariesIn(const std::filesystem::path& folder) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename() != "registry") ++count;
  }
  return count;
}

// Starts the saver with its standard output on a pipe; returns its process id.
pid_t StartSaver(const char* saver, const std::filesystem::path& store, int& output) {
  int pipe_ends[2];
  if (::pipe2(pipe_ends, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  const std::string store_text = store.string();
  char* argv[] = {const_cast<char*>(saver), const_cast<char*>(store_text.c_str()), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, saver, &actions, nullptr, argv, environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_ends[1]);
  output = pipe_ends[0];
  return pid;
}

// The last generation the saver reported as finished, or `none` when it finished none.
std::uint32_t LastReported(int output, std::uint32_t none) {
  std::string reports;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(output, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    reports.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(output);
  std::uint32_t last = none;
  if (reports.size() >= sizeof last) {
    std::memcpy(&last, reports.data() + (reports.size() / sizeof last - 1) * sizeof last,
                sizeof last);
  }
  return last;
}

// A folder of the test's own, removed with what it holds on every way out.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-kill-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code error;
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: store_kill_test SAVER [KILLS [SEED]]\n", stderr);
    return 2;
  }
  const char* saver = argv[1];
  const int kills = argc > 2 ? std::atoi(argv[2]) : 300;
  const unsigned seed =
      argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : std::random_device{}();
  const ScratchFolder scratch;
  if (scratch.path().empty()) return 2;
  const std::filesystem::path& folder = scratch.path();
  const std::filesystem::path store = folder / "registry";

  std::uint32_t verified = 1;
  {
    FileRegistry registry(store);
    AppSettings first;
    first.store = &registry;
    kill_test::FillGeneration(first, verified);
    first.Save();
  }

  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delay(0, kMaxDelayMicroseconds);
  int whole = 0;
  int kills_leaving_temporaries = 0;
  int temporaries_after_kill = 0;
  int temporaries_after_start = 0;
  const std::uint32_t first_generation = verified;
  const auto started = std::chrono::steady_clock::now();
  for (int round = 0; round < kills; ++round) {
    int output = -1;
    const pid_t pid = StartSaver(saver, store, output);
    if (pid < 0) {
      std::perror("store_kill_test: starting the saver");
      return 2;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFSIGNALED(status)) {
      std::fprintf(stderr, "store_kill_test: the saver ended by itself (status %d)\n", status);
      return 2;
    }
    const std::uint32_t finished = LastReported(output, verified);

    const int left = TemporariesIn(folder);
    temporaries_after_kill += left;
    if (left > 0) ++kills_leaving_temporaries;

    FileRegistry registry(store);  // the next start
    temporaries_after_start += TemporariesIn(folder);
    AppSettings loaded;
    loaded.store = &registry;
    loaded.Load();
    const std::uint32_t g = kill_test::GenerationOf(loaded);
    if (kill_test::IsWholeGeneration(loaded) && (g == finished || g == finished + 1)) {
      ++whole;
      verified = g;
    } else {
      std::fprintf(stderr, "kill %d: store holds save %u%s, last finished save %u\n", round, g,
                   kill_test::IsWholeGeneration(loaded) ? "" : " mixed with another", finished);
      verified = std::max(g, finished);
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "seed %u: %d kills in %.1f s, %u saves finished; %d kills left one whole save; %d kills "
      "left %d temporary files; %d temporary files after the next start\n",
      seed, kills, seconds, verified - first_generation, whole, kills_leaving_temporaries,
      temporaries_after_kill, temporaries_after_start);
  return whole == kills && temporaries_after_start == 0 ? 0 : 1;
}
