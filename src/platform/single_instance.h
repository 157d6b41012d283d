#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace velmora {

class FileDescriptor;
class SessionLock;

// Lets one copy of the program run per graphical session of a user. The first copy listens on
// a local socket named after the program title and the display; a later copy hands it its
// command line, asks it to come to the front and then exits. Plain POSIX sockets under Qt's event
// loop, so that starting needs no network library.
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

  // Up to `attempts` tries, `waitMs` apart, to claim the name or to reach the copy that holds it,
  // which is handed `arguments` (none when together they exceed kArgumentsLimit bytes). The name
  // of a copy that has ended, however it ended, is claimed at once.
  Outcome Claim(const QStringList& arguments = {}, int attempts = 25, int waitMs = 100);

  // Runs with a later copy's arguments when it asks this one to come to the front.
  using Handler = std::function<void(const QStringList& arguments)>;
  void setActivationHandler(Handler handler) { activate_ = std::move(handler); }

  // The most bytes of arguments, as sent, that a later copy hands over.
  static constexpr qsizetype kArgumentsLimit = 4096;

  // A request: "activate", then each argument after a blank, percent-encoded, then a line end.
  static QByteArray Request(const QStringList& arguments);
  // The arguments of a request line without its end; none when it is no request.
  static std::optional<QStringList> RequestArguments(const QByteArray& line);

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
  Handler activate_;
};

}  // namespace velmora
