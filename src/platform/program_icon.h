#pragma once

#include <QIcon>

namespace velmora {

// The program icon (icon group 128, small icon 129), drawn from the embedded SVG.
QIcon ProgramIcon();

// The same icon as the window shows it: the build draws it from the SVG at 16, 32, 64 and 128
// pixels (the sizes Qt gives the X11 window system), so that the first window needs no SVG
// renderer. Empty in a program built without those pictures.
QIcon WindowIcon();

}  // namespace velmora
