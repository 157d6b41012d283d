#include "platform/gradient_fill.h"

#include <QPainter>

namespace velmora {

namespace {

Rgb ToRgb(QColor c) {
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
          static_cast<std::uint8_t>(c.blue())};
}

}  // namespace

void FillGradient(QPainter& painter, const QRect& rect, QColor start, QColor end,
                  GradientDirection direction) {
  const PixelRect area{rect.left(), rect.top(), rect.left() + rect.width(),
                       rect.top() + rect.height()};
  for (const GradientBand& band : GradientBands(area, ToRgb(start), ToRgb(end), direction)) {
    painter.fillRect(QRect(band.rect.left, band.rect.top, band.rect.right - band.rect.left,
                           band.rect.bottom - band.rect.top),
                     QColor(band.colour.red, band.colour.green, band.colour.blue));
  }
}

}  // namespace velmora
