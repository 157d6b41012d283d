#pragma once

#include <sys/types.h>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class QSocketNotifier;

namespace velmora {

// A program the provider starts and keeps track of, and which outlives the provider: in a session
// of its own, standard output and error on /dev/null, `input` on its standard input, never through
// a shell. A QProcess would end the program along with the provider.
class ChildProcess : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  // One still running when this ends runs on.
  ~ChildProcess() override;

  // False when it cannot be started, or one started earlier still runs.
  bool Start(const QString& program, const QStringList& arguments, const QByteArray& input = {});
  bool running() const { return pid_ > 0; }
  // Asks it to end, and makes it end when it has not within a moment.
  void End();

 signals:
  // It ended of itself; `success` when with status 0.
  void finished(bool success);

 private:
  void reap();
  void forget();

  pid_t pid_ = -1;
  int pidFd_ = -1;
  QSocketNotifier* ended_ = nullptr;
};

}  // namespace velmora
