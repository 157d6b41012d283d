#include "platform/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace velmora {

WaitCursor::WaitCursor() {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}
WaitCursor::~WaitCursor() {
  QGuiApplication::restoreOverrideCursor();
}

}  // namespace velmora
