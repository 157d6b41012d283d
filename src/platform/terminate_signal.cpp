#include "platform/terminate_signal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include "engine/terminate_signal_pipe.h"

namespace velmora {

void CloseOnTerminateSignal(QWidget& window) {
  const int socket = TerminateSignalSocket();
  if (socket < 0) return;
  auto* notifier = new QSocketNotifier(socket, QSocketNotifier::Read, &window);
  QPointer<QWidget> target(&window);
  QObject::connect(notifier, &QSocketNotifier::activated, &window, [target] {
    DrainTerminateSignal();
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QDialog*>(top); box && box->isVisible()) box->reject();
    }
    if (target) target->close();
  });
}

}  // namespace velmora
