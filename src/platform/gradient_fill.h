#pragma once

#include <QColor>
#include <QRect>

#include "platform/gradient_bands.h"

class QPainter;

namespace velmora {

// Fills `rect` with the 64-band gradient from `start` to `end`.
void FillGradient(QPainter& painter, const QRect& rect, QColor start, QColor end,
                  GradientDirection direction);

}  // namespace velmora
