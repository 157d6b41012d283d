#pragma once

#include <QIcon>

namespace velmora {

// The program icon (icon group 128, small icon 129), drawn from the embedded SVG.
QIcon ProgramIcon();

}  // namespace velmora
