#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace velmora {

class FileDescriptor;
class SessionLock;

// Lets one copy of the program run per graphical session of a user. The first copy listens on
// a local socket named after the program title and the display; a later copy asks it to come to
// the front and then exits. Plain POSIX sockets under Qt's event loop, so that starting needs no
// network library.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Outcome {
    First,           // this copy runs and answers later starts
    OtherActivated,  // a running copy came to the front: exit with code 0
    RunAnyway,       // a copy holds the name but never answered: run without the name
  };

  // For the display of the running application's platform.
  explicit SingleInstance(const QString& title);
  ~SingleInstance() override;

  // Up to `attempts` tries, `waitMs` apart, to claim the name or to reach the copy that holds it.
  // The name of a copy that has ended, however it ended, is claimed at once.
  Outcome Claim(int attempts = 25, int waitMs = 100);

  // Runs when a later copy asks this one to come to the front.
  void setActivationHandler(std::function<void()> handler) { activate_ = std::move(handler); }

  // The socket path, as bytes: in $XDG_RUNTIME_DIR when that is a folder of the user's with mode
  // 0700, else in a folder of the user's own in the temporary folder, named after `title` and the
  // display that `platform` (a Qt platform name) shows on. Empty when no private folder can be had.
  static QByteArray ServerName(const QString& title, const QString& platform);

 private:
  bool Listen();
  void answer();

  QByteArray name_;
  std::unique_ptr<SessionLock> lock_;
  std::unique_ptr<FileDescriptor> server_;
  QSocketNotifier* incoming_ = nullptr;
  std::function<void()> activate_;
};

}  // namespace velmora
