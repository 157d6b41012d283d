#include "platform/program_icon.h"

namespace velmora {

QIcon ProgramIcon() {
  static const QIcon icon(QStringLiteral(":/icons/velmora.svg"));
  return icon;
}

}  // namespace velmora
