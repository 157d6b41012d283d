#include "references/ui/picture_library.h"

#include <QFile>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <atomic>
#include <cmath>

#include "datafile/data_file.h"
#include "datafile/rcc_file_check.h"

namespace velmora {

namespace {

// Each library gets a root of its own, so two libraries (or one file twice) never meet.
QString NextRoot() {
  static std::atomic<int> serial = 0;
  return QStringLiteral("/velmora-pictures/%1").arg(++serial);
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
  QSvgRenderer renderer;
  if (pixels > 0 && QFile::exists(path) && renderer.load(path)) {
    picture = QPixmap(pixels, pixels);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(picture.rect(), ink);
    painter.end();
    picture.setDevicePixelRatio(devicePixelRatio);
  }
  drawn_.emplace(key, picture);
  return picture;
}

}  // namespace velmora
