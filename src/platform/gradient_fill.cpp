#include "platform/gradient_fill.h"

#include <QPainter>

#include "platform/surface_colours.h"

namespace velmora {

void FillGradient(QPainter& painter, const QRect& rect, QColor start, QColor end,
                  GradientDirection direction) {
  const PixelRect area{rect.left(), rect.top(), rect.left() + rect.width(),
                       rect.top() + rect.height()};
  for (const GradientBand& band : GradientBands(area, ToRgb(start), ToRgb(end), direction)) {
    painter.fillRect(QRect(band.rect.left, band.rect.top, band.rect.right - band.rect.left,
                           band.rect.bottom - band.rect.top),
                     ToQColor(band.colour));
  }
}

}  // namespace velmora
