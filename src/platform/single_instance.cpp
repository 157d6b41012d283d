#include "platform/single_instance.h"

#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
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
  QLocalSocket socket;
  bool asked = false;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    QElapsedTimer timer;
    timer.start();
    if (socket.state() != QLocalSocket::ConnectedState) {
      socket.connectToServer(name_);
      if (socket.waitForConnected(waitMs)) {
        asked = false;
      } else {
        // Nobody listens: the name is free, or a crashed copy left its socket file behind.
        auto* server = new QLocalServer(this);
        server->setSocketOptions(QLocalServer::UserAccessOption);
        if (!server->listen(name_)) {
          QLocalServer::removeServer(name_);
          server->listen(name_);
        }
        if (server->isListening()) {
          server_ = server;
          connect(server_, &QLocalServer::newConnection, this, &SingleInstance::answer);
          return Outcome::First;
        }
        delete server;
      }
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
