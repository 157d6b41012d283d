// Draws every picture of the program's two libraries at 32 and 64 pixels, with its number, into
// one PNG, to look at them as the screens show them.
// Usage: picture_sheet OUTPUT.png LIBRARY.rcc...
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <vector>

#include "references/ui/picture_library.h"

namespace {

constexpr int kColumns = 10;
constexpr int kCell = 84;
constexpr int kTitle = 22;
constexpr int kLastNumber = 999;  // the data files give icon numbers in three digits

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: picture_sheet OUTPUT.png LIBRARY.rcc...\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  struct Section {
    QString name;
    std::vector<QPixmap> small, large;
    std::vector<int> numbers;
  };
  std::vector<Section> sections;
  int height = 0;
  for (int i = 2; i < argc; ++i) {
    const velmora::PictureLibrary library(argv[i]);
    if (!library.IsLoaded()) {
      std::fprintf(stderr, "picture_sheet: %s is no picture library\n", argv[i]);
      return 1;
    }
    Section section{QString::fromLocal8Bit(argv[i]).section('/', -1), {}, {}, {}};
    for (int number = 1; number <= kLastNumber; ++number) {
      const QPixmap small = library.Picture(number, 32, 1.0);
      if (small.isNull()) continue;
      section.small.push_back(small);
      section.large.push_back(library.Picture(number, 64, 1.0));
      section.numbers.push_back(number);
    }
    height +=
        kTitle + kCell * ((static_cast<int>(section.numbers.size()) + kColumns - 1) / kColumns);
    sections.push_back(std::move(section));
  }
  QImage sheet(kColumns * (kCell + 36), height, QImage::Format_ARGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  int top = 0;
  for (const Section& section : sections) {
    painter.setPen(Qt::black);
    painter.drawText(QRect(6, top, sheet.width(), kTitle), Qt::AlignVCenter, section.name);
    top += kTitle;
    for (std::size_t i = 0; i < section.numbers.size(); ++i) {
      const int x = static_cast<int>(i % kColumns) * (kCell + 36) + 6;
      const int y = top + static_cast<int>(i / kColumns) * kCell;
      painter.drawPixmap(x, y + 16, section.small[i]);
      painter.drawPixmap(x + 40, y, section.large[i]);
      painter.setPen(Qt::darkGray);
      painter.drawText(QRect(x, y + 64, 104, 18), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::number(section.numbers[i]));
    }
    top += kCell * ((static_cast<int>(section.numbers.size()) + kColumns - 1) / kColumns);
  }
  painter.end();
  if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "picture_sheet: can't write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
