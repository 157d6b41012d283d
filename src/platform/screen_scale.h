#pragma once

#include <QFont>
#include <string_view>

namespace velmora {

// A 96-dpi length in this screen's logical pixels. The screen's dots per inch are read once.
int ScaleX(int length96);
int ScaleY(int length96);

// A font of `tenths` tenths of a point, its pixel height by the screen's vertical dots per inch.
// "Nina", the handheld's font, becomes the desktop's default sans font at the same size.
QFont CreatePointFont(std::u16string_view face, int tenths, bool bold, bool italic = false);

}  // namespace velmora
