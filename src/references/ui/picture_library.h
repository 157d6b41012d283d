#pragma once

#include <QByteArray>
#include <QColor>
#include <QPixmap>
#include <QString>
#include <filesystem>
#include <map>
#include <tuple>

namespace velmora {

// One of the program's picture libraries: a Qt binary resource file of SVG pictures named by
// number ("101.svg"), registered while the object lives. A missing or damaged file registers
// nothing, and then every picture of it is missing.
class PictureLibrary {
 public:
  explicit PictureLibrary(const std::filesystem::path& file);
  ~PictureLibrary();
  PictureLibrary(const PictureLibrary&) = delete;
  PictureLibrary& operator=(const PictureLibrary&) = delete;

  bool IsLoaded() const { return !root_.isEmpty(); }
  // Picture `number` drawn `size` pixels square at `devicePixelRatio` in `ink` (the pictures are
  // black line drawings on a clear ground); null when the library lacks it or it is no
  // picture, and for number 0. Each picture is drawn once per size and ink and kept until the
  // library ends. A picture too costly to draw is left out, and so is every picture once drawing
  // the library has taken a tenth of a second in all.
  QPixmap Picture(int number, int size, qreal devicePixelRatio,
                  const QColor& ink = Qt::black) const;

 private:
  QByteArray bytes_;  // registered in place, so it lives as long as the registration
  QString root_;
  mutable std::map<std::tuple<int, int, QRgb>, QPixmap> drawn_;
  mutable qint64 drawingSpentNs_ = 0;
};

}  // namespace velmora
