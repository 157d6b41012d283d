#include "platform/program_icon.h"

#include <QFile>

namespace velmora {

QIcon ProgramIcon() {
  static const QIcon icon(QStringLiteral(":/icons/velmora.svg"));
  return icon;
}

QIcon WindowIcon() {
  static const QIcon icon = [] {
    QIcon drawn;
    for (int size : {16, 32, 64, 128}) {
      const QString file = QStringLiteral(":/icons/window-icon/%1.png").arg(size);
      if (QFile::exists(file)) drawn.addFile(file, QSize(size, size));
    }
    return drawn;
  }();
  return icon;
}

}  // namespace velmora
