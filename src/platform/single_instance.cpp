#include "platform/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <optional>

#include "engine/file_descriptor.h"

namespace velmora {

namespace {

constexpr char kActivate[] = "activate";
constexpr char kActivated = '1';
// A request is one line; a peer that sends more without ending it is dropped.
constexpr qsizetype kRequestLimit = SingleInstance::kArgumentsLimit + 64;
constexpr int kBacklog = 8;

std::optional<sockaddr_un> SocketAddress(const QByteArray& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) {
    return std::nullopt;
  }
  std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  return address;
}

const sockaddr* AsSockaddr(const sockaddr_un& address) {
  return reinterpret_cast<const sockaddr*>(&address);
}

// Only this user's copies ask this one to come to the front, or answer for the running one.
bool PeerIsThisUser(int fd) {
  ucred credentials{};
  socklen_t length = sizeof credentials;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
         credentials.uid == ::geteuid();
}

bool WaitReadable(int fd, int ms) {
  pollfd entry{fd, POLLIN, 0};
  int ready = 0;
  do {
    ready = ::poll(&entry, 1, ms);
  } while (ready < 0 && errno == EINTR);
  return ready > 0;
}

std::unique_ptr<FileDescriptor> Connect(const sockaddr_un& address) {
  auto socket = std::make_unique<FileDescriptor>(
      ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (socket->get() < 0 || ::connect(socket->get(), AsSockaddr(address), sizeof address) != 0 ||
      !PeerIsThisUser(socket->get())) {
    return nullptr;
  }
  return socket;
}

// A later copy's request: read to the end of its line, then answer and hang up.
class PendingRequest : public QObject {
 public:
  PendingRequest(int fd, const SingleInstance::Handler& activate, QObject* parent)
      : QObject(parent), fd_(fd), notifier_(fd, QSocketNotifier::Read), activate_(activate) {
    connect(&notifier_, &QSocketNotifier::activated, this, &PendingRequest::read);
  }

 private:
  void read() {
    char buffer[kRequestLimit];
    const ssize_t got = ::recv(fd_.get(), buffer, sizeof buffer, MSG_DONTWAIT);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (got > 0) received_.append(buffer, got);
    const qsizetype end = received_.indexOf('\n');
    if (got > 0 && end < 0 && received_.size() < kRequestLimit) return;
    const std::optional<QStringList> arguments =
        end < 0 ? std::nullopt : SingleInstance::RequestArguments(received_.left(end));
    if (arguments) {
      if (activate_) activate_(*arguments);
      [[maybe_unused]] const ssize_t sent =
          ::send(fd_.get(), &kActivated, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    notifier_.setEnabled(false);
    deleteLater();
  }

  FileDescriptor fd_;
  QSocketNotifier notifier_;
  const SingleInstance::Handler& activate_;
  QByteArray received_;
};

// A lock file replaced while it was being locked is opened afresh this often.
constexpr int kLockReopens = 5;

// The display of a Qt platform, as a name part: its screen number left out (":0.1" shows on
// ":0"), and "/" escaped; empty for platforms without a shared display.
QString DisplayPart(const QString& platform) {
  QString display;
  if (platform.startsWith(QLatin1String("wayland"))) {
    display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
  } else if (platform == QLatin1String("xcb")) {
    display = qEnvironmentVariable("DISPLAY");
    const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
    const qsizetype dot = display.indexOf(QLatin1Char('.'), colon + 1);
    if (colon >= 0 && dot > colon) display.truncate(dot);
  }
  return QString::fromLatin1(QUrl::toPercentEncoding(display, ":"));
}

// Whether `path` is a folder (not a link to one) of this user's that no one else may enter;
// `exact` asks for mode 0700 itself.
bool IsPrivateFolder(const QByteArray& path, bool exact) {
  struct stat info {};
  if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid()) {
    return false;
  }
  const mode_t mode = info.st_mode & 0777;
  return exact ? mode == S_IRWXU : (mode & (S_IRWXG | S_IRWXO)) == 0;
}

// The folder for the lock and the socket, as the bytes of its path (whatever its encoding): the
// runtime folder when it is the user's alone (else another user could hold the lock), or one
// made for the user in the temporary folder and used only while it is theirs alone.
QByteArray PrivateFolder() {
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && IsPrivateFolder(runtime, true)) return runtime;
  QByteArray temp = qgetenv("TMPDIR");
  while (temp.size() > 1 && temp.endsWith('/')) temp.chop(1);
  if (temp.isEmpty()) temp = "/tmp";
  const QByteArray folder = temp + "/velmora-" + QByteArray::number(getuid());
  ::mkdir(folder.constData(), S_IRWXU);
  return IsPrivateFolder(folder, false) ? folder : QByteArray();
}

}  // namespace

// The lock that decides which copy is first: a kernel lock on a file, so it ends with its owner
// however the owner ends, and a file left by a killed copy is simply taken.
class SessionLock {
 public:
  enum class Result { Taken, Held, Failed };

  explicit SessionLock(QByteArray path) : path_(std::move(path)) {}
  SessionLock(const SessionLock&) = delete;
  SessionLock& operator=(const SessionLock&) = delete;
  // Removed while still held, so the next copy never finds a file of an ended one.
  ~SessionLock() {
    if (fd_ < 0) return;
    ::unlink(path_.constData());
    ::close(fd_);
  }

  Result TryTake() {
    for (int reopen = 0; reopen < kLockReopens; ++reopen) {
      const int fd = ::open(path_.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
      if (fd < 0) return Result::Failed;
      if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? Result::Held : Result::Failed;
      }
      // The owner before may have removed the file between our open and our lock.
      struct stat opened {};
      struct stat named {};
      if (::fstat(fd, &opened) == 0 && ::stat(path_.constData(), &named) == 0 &&
          opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
        fd_ = fd;
        return Result::Taken;
      }
      ::close(fd);
    }
    return Result::Failed;
  }

 private:
  QByteArray path_;
  int fd_ = -1;
};

SingleInstance::SingleInstance(const QString& title)
    : name_(ServerName(title, QGuiApplication::platformName())) {}

SingleInstance::~SingleInstance() {
  // The socket goes before the lock, so a copy that takes the lock finds no socket of ours.
  delete incoming_;
  if (server_) ::unlink(name_.constData());
}

QByteArray SingleInstance::ServerName(const QString& title, const QString& platform) {
  const QByteArray folder = PrivateFolder();
  if (folder.isEmpty()) return {};
  const QString display = DisplayPart(platform);
  return folder + '/' +
         QFile::encodeName(display.isEmpty() ? title : title + QLatin1Char('-') + display);
}

QByteArray SingleInstance::Request(const QStringList& arguments) {
  QByteArray encoded;
  for (const QString& argument : arguments) encoded += ' ' + QUrl::toPercentEncoding(argument);
  if (encoded.size() > kArgumentsLimit) encoded.clear();
  return kActivate + encoded + '\n';
}

std::optional<QStringList> SingleInstance::RequestArguments(const QByteArray& line) {
  const QList<QByteArray> words = line.split(' ');
  if (words.first() != kActivate) return std::nullopt;
  QStringList arguments;
  for (qsizetype i = 1; i < words.size(); ++i) {
    arguments.append(QUrl::fromPercentEncoding(words[i]));
  }
  return arguments;
}

SingleInstance::Outcome SingleInstance::Claim(const QStringList& arguments, int attempts,
                                              int waitMs) {
  if (name_.isEmpty()) return Outcome::RunAnyway;
  auto lock = std::make_unique<SessionLock>(name_ + ".lock");
  const std::optional<sockaddr_un> address = SocketAddress(name_);
  const QByteArray request = Request(arguments);
  std::unique_ptr<FileDescriptor> socket;
  bool asked = false;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    QElapsedTimer timer;
    timer.start();
    const SessionLock::Result taken = lock->TryTake();
    if (taken == SessionLock::Result::Taken) {
      lock_ = std::move(lock);
      return Listen() ? Outcome::First : Outcome::RunAnyway;
    }
    if (taken == SessionLock::Result::Failed) return Outcome::RunAnyway;
    if (!socket && address) {
      socket = Connect(*address);
      asked = false;
    }
    if (socket) {
      if (!asked) {
        const auto size = static_cast<ssize_t>(request.size());
        asked = ::send(socket->get(), request.constData(), static_cast<std::size_t>(size),
                       MSG_NOSIGNAL) == size;
      }
      // A copy that is still starting answers once its window exists.
      if (WaitReadable(socket->get(), waitMs)) {
        char reply = 0;
        if (::recv(socket->get(), &reply, 1, 0) == 1 && reply == kActivated) {
          return Outcome::OtherActivated;
        }
        socket.reset();  // it hung up unanswered: ask again on a new connection
      }
    }
    const qint64 left = waitMs - timer.elapsed();
    if (left > 0) QThread::msleep(static_cast<unsigned long>(left));
  }
  return Outcome::RunAnyway;
}

bool SingleInstance::Listen() {
  const QByteArray& path = name_;
  const std::optional<sockaddr_un> address = SocketAddress(path);
  if (!address) return false;
  auto server = std::make_unique<FileDescriptor>(
      ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (server->get() < 0) return false;
  // Holding the lock, any socket file left is an ended copy's. The folder is the user's alone.
  ::unlink(path.constData());
  if (::bind(server->get(), AsSockaddr(*address), sizeof *address) != 0) return false;
  if (::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(server->get(), kBacklog) != 0) {
    ::unlink(path.constData());
    return false;
  }
  server_ = std::move(server);
  incoming_ = new QSocketNotifier(server_->get(), QSocketNotifier::Read, this);
  connect(incoming_, &QSocketNotifier::activated, this, &SingleInstance::answer);
  return true;
}

void SingleInstance::answer() {
  for (;;) {
    const int peer = ::accept4(server_->get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (peer < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (PeerIsThisUser(peer)) {
      new PendingRequest(peer, activate_, this);
    } else {
      ::close(peer);
    }
  }
}

}  // namespace velmora
