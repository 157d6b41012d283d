#include "platform/program_icon.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>

namespace velmora {

namespace {

// The sizes Qt gives the X11 window system, which the build draws.
const QList<QSize> kWindowIconSizes = {{16, 16}, {32, 32}, {64, 64}, {128, 128}};

// The icon drawn `size` pixels square by the build; null when it has no such drawing.
QPixmap Drawn(int size) {
  const QResource pixels(QStringLiteral(":/icons/window-icon/%1.argb").arg(size));
  if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression ||
      pixels.size() != qint64(size) * size * 4) {
    return {};
  }
  return QPixmap::fromImage(QImage(pixels.data(), size, size, QImage::Format_ARGB32_Premultiplied));
}

// Hands out the build's drawings where it has one of the size asked for, and the SVG's
// otherwise, so that the window system gets the same pixels as from the SVG icon.
class WindowIconEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (mode == QIcon::Normal && size.width() == size.height()) {
      if (QPixmap drawn = Drawn(size.width()); !drawn.isNull()) return drawn;
    }
    return ProgramIcon().pixmap(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return kWindowIconSizes; }
  QIconEngine* clone() const override { return new WindowIconEngine; }
};

}  // namespace

QIcon ProgramIcon() {
  static const QIcon icon(QStringLiteral(":/icons/velmora.svg"));
  return icon;
}

QIcon WindowIcon() {
  static const QIcon icon(new WindowIconEngine);
  return icon;
}

}  // namespace velmora
