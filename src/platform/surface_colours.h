#pragma once

#include <QColor>

#include "platform/gradient_bands.h"

namespace velmora {

Rgb ToRgb(const QColor& colour);  // the alpha is dropped
QColor ToQColor(Rgb colour);

// The text colour for a background the program paints itself, so that a dark palette's light
// text never lands on a light surface: `preferred` where it reads well there, else black or white
// (TextColourOn, text_contrast.h).
QColor TextColourFor(const QColor& background, const QColor& preferred);
QColor TextColourForGradient(const QColor& start, const QColor& end, const QColor& preferred);

}  // namespace velmora
