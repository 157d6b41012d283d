#include "references/ui/picture_library.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "references/care_labels.h"
#include "references/voltages_sockets.h"

namespace velmora {
namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;

const std::filesystem::path kPictures = VELMORA_BUILD_DIR "/tests/test_pictures.rcc";

bool IsBlack(const QImage& image, int x, int y) {
  return image.pixelColor(x, y) == QColor(Qt::black);
}

TEST(PictureLibraryTest, PicturesAreLookedUpByNumberAtTheirSize) {
  const PictureLibrary library(kPictures);
  ASSERT_TRUE(library.IsLoaded());
  const QPixmap full = library.Picture(7, 32, 1.0);
  ASSERT_FALSE(full.isNull());
  EXPECT_EQ(full.size(), QSize(32, 32));
  EXPECT_TRUE(IsBlack(full.toImage(), 16, 16));
  // At twice the density the picture has twice the pixels and the same drawn size.
  const QPixmap half = library.Picture(12, 32, 2.0);
  ASSERT_EQ(half.size(), QSize(64, 64));
  EXPECT_EQ(half.deviceIndependentSize(), QSizeF(32, 32));
  const QImage image = half.toImage();
  EXPECT_TRUE(IsBlack(image, 10, 32));
  EXPECT_EQ(image.pixelColor(54, 32).alpha(), 0);
  // In another ink the lines take its colour and the clear ground stays clear; the black copy
  // drawn before is kept as it was.
  const QImage white = library.Picture(12, 32, 2.0, Qt::white).toImage();
  EXPECT_EQ(white.pixelColor(10, 32), QColor(Qt::white));
  EXPECT_EQ(white.pixelColor(54, 32).alpha(), 0);
  EXPECT_TRUE(IsBlack(library.Picture(12, 32, 2.0).toImage(), 10, 32));
}

TEST(PictureLibraryTest, MissingNumbersAndBrokenPicturesGiveNoPicture) {
  const PictureLibrary library(kPictures);
  ASSERT_TRUE(library.IsLoaded());
  // 3 lies in a folder of the file, not among the numbered pictures; 9 is not an SVG.
  for (const int number : {0, -7, 3, 8, 9, 65535}) {
    EXPECT_TRUE(library.Picture(number, 32, 1.0).isNull()) << number;
  }
}

// A dashed outline of thousands of dashes, and a shape drawn by reference over a thousand times:
// drawing such pictures could hold the screen for seconds.
TEST(PictureLibraryTest, PicturesTooCostlyToDrawAreLeftOut) {
  const PictureLibrary library(VELMORA_BUILD_DIR "/tests/test_heavy_pictures.rcc");
  ASSERT_TRUE(library.IsLoaded());
  EXPECT_FALSE(library.Picture(1, 32, 1.0).isNull());
  EXPECT_TRUE(library.Picture(2, 32, 1.0).isNull());
  EXPECT_TRUE(library.Picture(3, 32, 2.0).isNull());
}

TEST(PictureLibraryTest, MissingOrDamagedLibrariesHoldNoPictures) {
  const TempFolder folder;
  const std::string bytes = ReadBytes(kPictures);
  std::string damagedTree = bytes;
  damagedTree[11] = '\x7F';  // the tree offset far past the end
  const std::filesystem::path files[] = {
      folder.path() / "missing.rcc",
      folder.path(),
      folder.Write("empty.rcc", ""),
      folder.Write("text.rcc", "qres, but only in name"),
      folder.Write("half.rcc", bytes.substr(0, bytes.size() / 2)),
      folder.Write("tree.rcc", damagedTree),
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    const PictureLibrary library(file);
    EXPECT_FALSE(library.IsLoaded());
    EXPECT_TRUE(library.Picture(7, 32, 1.0).isNull());
  }
  // The program's own resources are still found.
  EXPECT_TRUE(QFile::exists(":/icons/velmora.svg"));
}

TEST(PictureLibraryTest, AnyDamagedByteLeavesLookupsSafe) {
  const TempFolder folder;
  const std::string bytes = ReadBytes(kPictures);
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    std::string damaged = bytes;
    damaged[at] = static_cast<char>(~damaged[at]);
    const PictureLibrary library(folder.Write("damaged.rcc", damaged));
    for (const int number : {7, 12}) library.Picture(number, 32, 1.0);
  }
  EXPECT_TRUE(QFile::exists(":/icons/velmora.svg"));
}

TEST(PictureLibraryTest, EachLibraryKeepsItsOwnRegistration) {
  auto first = std::make_unique<PictureLibrary>(kPictures);
  const PictureLibrary second(kPictures);
  ASSERT_TRUE(first->IsLoaded());
  ASSERT_TRUE(second.IsLoaded());
  first.reset();
  EXPECT_FALSE(second.Picture(7, 32, 1.0).isNull());
}

TEST(PictureLibraryTest, ShippedLibrariesHoldEveryPictureTheDataNames) {
  const std::filesystem::path build = VELMORA_BUILD_DIR;
  const auto labels = ReadCareLabels(build / kCareLabelsFile, u"(All Labels)");
  ASSERT_TRUE(labels);
  std::vector<int> careNumbers;
  for (const auto& group : labels->groups) {
    for (const CareLabel& label : group) {
      careNumbers.push_back(label.mainIcon);
      if (label.secondIcon != 0) careNumbers.push_back(label.secondIcon);
    }
  }
  EXPECT_GE(careNumbers.size(), 35u);
  std::vector<int> socketNumbers;
  for (const SocketType& type : kSocketTypes) {
    socketNumbers.push_back(type.mainIcon);
    if (type.secondIcon != 0) socketNumbers.push_back(type.secondIcon);
  }
  const PictureLibrary careSymbols(build / kCareLabelsLibrary);
  const PictureLibrary sockets(build / kSocketsLibrary);
  ASSERT_TRUE(careSymbols.IsLoaded());
  ASSERT_TRUE(sockets.IsLoaded());
  for (const int number : careNumbers) {
    EXPECT_FALSE(careSymbols.Picture(number, 32, 1.0).isNull()) << "care symbol " << number;
  }
  for (const int number : socketNumbers) {
    EXPECT_FALSE(sockets.Picture(number, 32, 1.0).isNull()) << "socket " << number;
  }
}

}  // namespace
}  // namespace velmora
