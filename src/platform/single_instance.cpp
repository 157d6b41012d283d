#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QUrl>
#include <cerrno>

namespace velmora {

namespace {

constexpr char kActivate[] = "activate\n";
constexpr char kActivated[] = "1";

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

// The folder for the lock and the socket: the runtime folder, which is the user's alone, or one
// made for the user in the temporary folder and used only while it is theirs alone.
QString PrivateFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir(runtime).exists()) return runtime;
  const QString folder = QDir::tempPath() + QStringLiteral("/velmora-") + QString::number(getuid());
  const QByteArray path = QFile::encodeName(folder);
  ::mkdir(path.constData(), S_IRWXU);
  struct stat info {};
  if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() ||
      (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    return {};
  }
  return folder;
}

}  // namespace

// The lock that decides which copy is first: a kernel lock on a file, so it ends with its owner
// however the owner ends, and a file left by a killed copy is simply taken.
class SessionLock {
 public:
  enum class Result { Taken, Held, Failed };

  explicit SessionLock(QString path) : path_(QFile::encodeName(path)) {}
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
  if (server_) server_->close();
}

QString SingleInstance::ServerName(const QString& title, const QString& platform) {
  const QString folder = PrivateFolder();
  if (folder.isEmpty()) return {};
  const QString display = DisplayPart(platform);
  return folder + QLatin1Char('/') + title +
         (display.isEmpty() ? QString() : QLatin1Char('-') + display);
}

SingleInstance::Outcome SingleInstance::Claim(int attempts, int waitMs) {
  if (name_.isEmpty()) return Outcome::RunAnyway;
  auto lock = std::make_unique<SessionLock>(name_ + QStringLiteral(".lock"));
  QLocalSocket socket;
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
    if (socket.state() != QLocalSocket::ConnectedState) {
      socket.connectToServer(name_);
      if (socket.waitForConnected(waitMs)) asked = false;
    }
    if (socket.state() == QLocalSocket::ConnectedState) {
      if (!asked) {
        socket.write(kActivate);
        socket.waitForBytesWritten(waitMs);
        asked = true;
      }
      // A copy that is still starting answers once its window exists.
      if (socket.bytesAvailable() > 0 || socket.waitForReadyRead(waitMs)) {
        if (socket.readAll().startsWith(kActivated)) return Outcome::OtherActivated;
      }
    }
    const qint64 left = waitMs - timer.elapsed();
    if (left > 0) QThread::msleep(static_cast<unsigned long>(left));
  }
  return Outcome::RunAnyway;
}

bool SingleInstance::Listen() {
  // Holding the lock, any socket file left is an ended copy's. The folder is the user's alone,
  // so the socket needs no access options (which would make Qt go through a temporary folder a
  // kill leaves behind).
  QLocalServer::removeServer(name_);
  auto* server = new QLocalServer(this);
  if (!server->listen(name_)) {
    delete server;
    return false;
  }
  server_ = server;
  connect(server_, &QLocalServer::newConnection, this, &SingleInstance::answer);
  return true;
}

void SingleInstance::answer() {
  while (QLocalSocket* peer = server_->nextPendingConnection()) {
    connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
      if (!peer->readAll().contains('\n')) return;
      if (activate_) activate_();
      peer->write(kActivated);
      peer->flush();
      peer->disconnectFromServer();
    });
  }
}

}  // namespace velmora
