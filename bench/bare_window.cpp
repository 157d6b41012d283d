// The floor velmora's start-up is measured against: a bare Qt Widgets program showing one label
// at velmora's window size, built with the same flags, reporting its first paint through the
// same start-up probe (bench/startup.sh runs the two side by side).
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "platform/startup_probe.h"

namespace {

class ProbedLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    if (painted_) return;
    painted_ = true;
    if (velmora::StartupProbeWanted())
      QTimer::singleShot(0, this, &velmora::ReportFirstPaintAndQuit);
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ProbedLabel label(QStringLiteral("Velmora Standard"));
  label.resize(360, 640);
  label.show();
  return app.exec();
}
