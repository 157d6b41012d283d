#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace velmora {

class ChildProcess;

// Starts Velmora Standard one start at a time. A start is under way until that copy ends (a
// second copy ends once it has brought the running one to the front) or until it has had the
// time a copy takes to claim the single copy; requests meanwhile are one more start after it,
// which brings the window to the front as any second start does.
class ProgramLauncher : public QObject {
  Q_OBJECT

 public:
  // How long a start may take to become the running copy or to hand over to it.
  static constexpr int kStartTimeMs = 5000;

  ProgramLauncher(QString program, QObject* parent);

  void Open();

 private:
  void StartOne();
  void Settled();

  QString program_;
  ChildProcess* starting_ = nullptr;
  bool again_ = false;
  QTimer startTime_;
};

}  // namespace velmora
