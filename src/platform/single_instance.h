#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace velmora {

class FileDescriptor;

// Lets one copy of the program run per user. The first copy listens on a local socket named
// after the program title; a later copy asks it to come to the front and then exits. Plain
// POSIX sockets under Qt's event loop, so that starting needs no network library.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Outcome {
    First,           // this copy runs and answers later starts
    OtherActivated,  // a running copy came to the front: exit with code 1
    RunAnyway,       // a copy holds the name but never answered: run without the name
  };

  explicit SingleInstance(const QString& title);
  ~SingleInstance() override;

  // Up to `attempts` tries, `waitMs` apart, to claim the name or to reach the copy that holds it.
  // A name left behind by a crashed copy is claimed.
  Outcome Claim(int attempts = 25, int waitMs = 100);

  // Runs when a later copy asks this one to come to the front.
  void setActivationHandler(std::function<void()> handler) { activate_ = std::move(handler); }

  // The socket path: in $XDG_RUNTIME_DIR when set, else the temporary folder with the user id.
  static QString ServerName(const QString& title);

 private:
  bool Listen();
  void answer();

  QString name_;
  std::unique_ptr<FileDescriptor> lock_;
  std::unique_ptr<FileDescriptor> server_;
  QSocketNotifier* incoming_ = nullptr;
  std::function<void()> activate_;
};

}  // namespace velmora
