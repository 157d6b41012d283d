#include "platform/single_instance.h"

#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

namespace velmora {

namespace {

constexpr char kActivate[] = "activate\n";
constexpr char kActivated[] = "1";

}  // namespace

SingleInstance::SingleInstance(const QString& title) : name_(ServerName(title)) {}

SingleInstance::~SingleInstance() {
  if (server_) server_->close();
}

QString SingleInstance::ServerName(const QString& title) {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir(runtime).exists()) return runtime + QLatin1Char('/') + title;
  return QDir::tempPath() + QLatin1Char('/') + title + QLatin1Char('-') + QString::number(getuid());
}

SingleInstance::Outcome SingleInstance::Claim(int attempts, int waitMs) {
  // The lock decides who is first, so two copies started together cannot both take the socket.
  // A lock whose owner has died is taken over; age alone never makes it stale.
  lock_ = std::make_unique<QLockFile>(name_ + QStringLiteral(".lock"));
  lock_->setStaleLockTime(0);
  QLocalSocket socket;
  bool asked = false;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    QElapsedTimer timer;
    timer.start();
    if (lock_->tryLock(0)) return Listen() ? Outcome::First : Outcome::RunAnyway;
    if (lock_->error() != QLockFile::LockFailedError) return Outcome::RunAnyway;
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
  // Holding the lock, any socket file left is a crashed copy's.
  QLocalServer::removeServer(name_);
  auto* server = new QLocalServer(this);
  server->setSocketOptions(QLocalServer::UserAccessOption);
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
