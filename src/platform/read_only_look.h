#pragma once

class QLineEdit;

namespace velmora {

// Draws `edit`, while it is read-only, on the palette's window colour instead of its base, the
// way desktops show a box that cannot be typed in; it follows every change of the edit's
// read-only state and of the program's palette.
void FollowReadOnlyLook(QLineEdit& edit);

}  // namespace velmora
