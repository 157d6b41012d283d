#include "search/program_launcher.h"

#include "search/child_process.h"

namespace velmora {

ProgramLauncher::ProgramLauncher(QString program, QObject* parent)
    : QObject(parent), program_(std::move(program)) {
  startTime_.setSingleShot(true);
  startTime_.setInterval(kStartTimeMs);
  connect(&startTime_, &QTimer::timeout, this, &ProgramLauncher::Settled);
}

void ProgramLauncher::Open(const QString& query) {
  query_ = query;
  if (starting_) {
    again_ = true;
    return;
  }
  StartOne();
}

void ProgramLauncher::StartOne() {
  if (program_.isEmpty()) return;
  auto* child = new ChildProcess(this);
  // The copy that runs on is watched until it ends, so that it leaves no zombie behind.
  connect(child, &ChildProcess::finished, child, &QObject::deleteLater);
  connect(child, &ChildProcess::finished, this, [this, child] {
    if (child == starting_) Settled();
  });
  if (!child->Start(program_, {query_})) {
    delete child;
    return;
  }
  starting_ = child;
  startTime_.start();
}

void ProgramLauncher::Settled() {
  startTime_.stop();
  starting_ = nullptr;
  if (again_) {
    again_ = false;
    StartOne();
  }
}

}  // namespace velmora
