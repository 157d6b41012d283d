#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace velmora {

class ChildProcess;

// Starts Velmora Standard one start at a time, with a query as its argument. A start is under way
// until that copy ends (a second copy ends once it has handed its query to the running one) or
// until it has had the time a copy takes to claim the single copy; requests meanwhile are one more
// start after it, with the newest of their queries, which the window shows as any second start
// does.
class ProgramLauncher : public QObject {
  Q_OBJECT

 public:
  // How long a start may take to become the running copy or to hand over to it.
  static constexpr int kStartTimeMs = 5000;

  ProgramLauncher(QString program, QObject* parent);

  void Open(const QString& query);

 private:
  void StartOne();
  void Settled();

  QString program_;
  ChildProcess* starting_ = nullptr;
  bool again_ = false;
  QString query_;
  QTimer startTime_;
};

}  // namespace velmora
