// The SVG drawing of the picture libraries, a module loaded with the first picture, so that the
// program starts without Qt SVG.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include "drawing_cost.h"

// `path` drawn `pixels` square into `picture` (transparent around the lines), unless drawing it
// would cost more than `maxCost` (DrawingCost) or it is no SVG picture.
extern "C" Q_DECL_EXPORT bool velmora_draw_svg(const QString& path, int pixels, double maxCost,
                                               QImage& picture) {
  QSvgRenderer renderer;
  if (!renderer.load(path) || velmora::DrawingCost(renderer, pixels) > maxCost) return false;
  picture = QImage(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  renderer.render(&painter, QRectF(0, 0, pixels, pixels));
  return true;
}
