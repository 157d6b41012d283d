#include "search/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <string>
#include <vector>

#include "engine/file_descriptor.h"

extern char** environ;

namespace velmora {

namespace {

constexpr int kEndWaitMs = 1000;
constexpr int kEndPollMs = 10;

// The input goes into the pipe before the program starts: it is never written to a reader that
// is gone, and a program that reads nothing cannot hold the provider up.
bool FillPipe(int fd, const QByteArray& input) {
  if (fcntl(fd, F_SETFL, O_NONBLOCK) != 0) return false;
  qsizetype written = 0;
  while (written < input.size()) {
    const ssize_t n = ::write(fd, input.constData() + written, size_t(input.size() - written));
    if (n <= 0) return false;
    written += n;
  }
  return true;
}

pid_t Spawn(const QString& program, const QStringList& arguments, int input) {
  const std::string path = program.toStdString();
  std::vector<std::string> words{path};
  for (const QString& argument : arguments) words.push_back(argument.toStdString());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  if (posix_spawn(&pid, path.c_str(), &actions, &attributes, argv.data(), environ) != 0) pid = -1;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

}  // namespace

ChildProcess::~ChildProcess() {
  if (pidFd_ >= 0) ::close(pidFd_);
}

bool ChildProcess::Start(const QString& program, const QStringList& arguments,
                         const QByteArray& input) {
  if (running()) return false;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return false;
  const FileDescriptor reading(ends[0]);
  {
    const FileDescriptor writing(ends[1]);
    if (!FillPipe(writing.get(), input)) return false;
  }
  pid_ = Spawn(program, arguments, reading.get());
  if (pid_ <= 0) {
    pid_ = -1;
    return false;
  }
  // Without a process descriptor the end is only seen when the program is ended.
  pidFd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
  if (pidFd_ >= 0) {
    ended_ = new QSocketNotifier(pidFd_, QSocketNotifier::Read, this);
    connect(ended_, &QSocketNotifier::activated, this, &ChildProcess::reap);
  }
  return true;
}

void ChildProcess::End() {
  if (!running()) return;
  kill(pid_, SIGTERM);
  int status = 0;
  for (int waited = 0; waited < kEndWaitMs; waited += kEndPollMs) {
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      forget();
      return;
    }
    usleep(kEndPollMs * 1000);
  }
  kill(pid_, SIGKILL);
  waitpid(pid_, &status, 0);
  forget();
}

void ChildProcess::reap() {
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) != pid_) return;
  forget();
  emit finished(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

void ChildProcess::forget() {
  pid_ = -1;
  delete ended_;
  ended_ = nullptr;
  if (pidFd_ >= 0) ::close(pidFd_);
  pidFd_ = -1;
}

}  // namespace velmora
