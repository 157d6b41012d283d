#include "platform/screen_scale.h"

#include <QApplication>
#include <QScreen>

#include "platform/qt_text.h"
#include "platform/screen_metrics.h"

namespace velmora {

namespace {

struct ScreenDpi {
  double x = 96;
  double y = 96;
};

const ScreenDpi& Dpi() {
  static const ScreenDpi dpi = [] {
    ScreenDpi d;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      d.x = screen->logicalDotsPerInchX();
      d.y = screen->logicalDotsPerInchY();
    }
    return d;
  }();
  return dpi;
}

}  // namespace

int ScaleX(int length96) {
  return ScaleLength(length96, Dpi().x);
}
int ScaleY(int length96) {
  return ScaleLength(length96, Dpi().y);
}

QFont CreatePointFont(std::u16string_view face, int tenths, bool bold, bool italic) {
  QFont font = QApplication::font();
  if (face != u"Nina") font.setFamily(ToQString(face));
  font.setPixelSize(-PointFontHeight(tenths, Dpi().y));
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace velmora
