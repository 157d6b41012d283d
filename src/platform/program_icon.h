#pragma once

#include <QIcon>

namespace velmora {

// The program icon (icon group 128, small icon 129), drawn from the embedded SVG.
QIcon ProgramIcon();

// The same icon for the window: the build draws it from the SVG at the sizes Qt gives the X11
// window system (16, 32, 64 and 128 pixels) as raw pixels, so that the first window needs
// neither the SVG renderer nor an image reader. Other sizes (a scaled screen's) come from the SVG.
QIcon WindowIcon();

}  // namespace velmora
