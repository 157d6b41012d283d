#include "references/ui/picture_library.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLibrary>
#include <QPainter>
#include <QResource>
#include <atomic>
#include <cmath>

#include "datafile/data_file.h"
#include "datafile/data_file_path.h"
#include "datafile/rcc_file_check.h"

namespace velmora {

namespace {

// Six times the costliest picture that comes with the program (a cost of 160): such a picture
// draws in a few milliseconds at the sizes shown.
constexpr double kMaxDrawingCost = 1000;
// What drawing may take of a library in all; pictures not drawn by then are left out, so that no
// library, however heavy its pictures, holds the screen for long. Those that come with the
// program draw in a few milliseconds in all.
constexpr qint64 kDrawingBudgetNs = 100'000'000;

// Each library gets a root of its own, so two libraries (or one file twice) never meet.
QString NextRoot() {
  static std::atomic<int> serial = 0;
  return QStringLiteral("/velmora-pictures/%1").arg(++serial);
}

// The SVG drawing (src/references/ui/drawing/svg_drawing.cpp), loaded with the first picture, so
// that the program starts without Qt SVG; null when the module is missing.
using DrawSvg = bool (*)(const QString& path, int pixels, double maxCost, QImage& picture);
DrawSvg SvgDrawing() {
  static const DrawSvg draw = [] {
    QLibrary module(QString::fromStdString(ModulePath("velmora-svg-drawing.so").string()));
    return reinterpret_cast<DrawSvg>(module.resolve("velmora_draw_svg"));
  }();
  return draw;
}

const uchar* Data(const QByteArray& bytes) {
  return reinterpret_cast<const uchar*>(bytes.constData());
}

}  // namespace

PictureLibrary::PictureLibrary(const std::filesystem::path& file) {
  // The data-file reader refuses devices, FIFOs and giants the same way.
  RefDataFile reader;
  const char* content = reader.Open(file);
  // Bytes after a UTF-16 mark are no resource file, though the reader would skip the mark.
  if (content == nullptr || reader.IsUtf16()) return;
  QByteArray bytes(content, static_cast<qsizetype>(reader.ContentSize()));
  reader.Close();
  if (!RccFileIsSound(
          std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
    return;
  }
  const QString root = NextRoot();
  if (!QResource::registerResource(Data(bytes), root)) return;
  bytes_ = std::move(bytes);
  root_ = root;
}

PictureLibrary::~PictureLibrary() {
  if (IsLoaded()) QResource::unregisterResource(Data(bytes_), root_);
}

QPixmap PictureLibrary::Picture(int number, int size, qreal devicePixelRatio,
                                const QColor& ink) const {
  if (!IsLoaded() || number <= 0 || size <= 0) return {};
  const int pixels = static_cast<int>(std::lround(size * devicePixelRatio));
  const auto key = std::make_tuple(number, pixels, ink.rgba());
  if (const auto found = drawn_.find(key); found != drawn_.end()) return found->second;
  QPixmap picture;
  const QString path = QStringLiteral(":%1/%2.svg").arg(root_).arg(number);
  QElapsedTimer clock;
  clock.start();
  QImage image;
  if (pixels > 0 && drawingSpentNs_ < kDrawingBudgetNs && QFile::exists(path)) {
    const DrawSvg draw = SvgDrawing();
    if (draw != nullptr && draw(path, pixels, kMaxDrawingCost, image)) {
      QPainter painter(&image);
      painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
      painter.fillRect(image.rect(), ink);
      painter.end();
      picture = QPixmap::fromImage(image);
      picture.setDevicePixelRatio(devicePixelRatio);
    }
  }
  drawingSpentNs_ += clock.nsecsElapsed();
  drawn_.emplace(key, picture);
  return picture;
}

}  // namespace velmora
