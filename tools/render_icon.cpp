// Draws the program icon's SVG at each size given, as Qt's SVG icon engine draws it, into a file
// SIZE.argb of raw premultiplied ARGB32 pixels (QImage::Format_ARGB32_Premultiplied, this
// machine's byte order), for the window icon: the program then shows its window without the SVG
// renderer or any image reader. Run by the build.
// Usage: render_icon ICON.svg OUTPUT_FOLDER SIZE...
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: render_icon ICON.svg OUTPUT_FOLDER SIZE...\n");
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "render_icon: %s is no SVG picture\n", argv[1]);
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    const int size = QString::fromLatin1(argv[i]).toInt();
    if (size <= 0) return 2;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    QFile file(QStringLiteral("%1/%2.argb").arg(QString::fromLocal8Bit(argv[2])).arg(size));
    const auto bytes = static_cast<qint64>(image.sizeInBytes());
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes) {
      std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(file.fileName()));
      return 1;
    }
  }
  return 0;
}
