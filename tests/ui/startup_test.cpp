#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include "datafile/folders.h"
#include "platform/program_icon.h"
#include "references/care_labels.h"
#include "references/ui/picture_library.h"
#include "settings/app_settings.h"
#include "settings/file_registry.h"
#include "shell/converter_screen.h"
#include "shell/main_frame.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

using testing::LibraryLoaded;

// Qt SVG and its plug-ins, and Qt Network: none is needed for the first screen.
constexpr std::string_view kDeferred[] = {"libQt6Svg", "libqsvg", "libQt6Network"};

TEST(Startup, TheFirstScreenPaintsBeforeThePictureLibrariesWhichLoadWhenFirstUsed) {
  QTemporaryDir dir;
  FileRegistry store(dir.filePath("registry").toStdString());
  AppSettings settings;
  settings.store = &store;
  testing::TestLocale locale;
  MainFrame frame(settings, locale, Folders{{}, dir.filePath("Documents").toStdU16String()});
  bool painted = false;
  std::vector<std::string_view> loadedAtFirstPaint;
  frame.onConverterMade = [&](ConverterScreen& screen) {
    screen.onFirstPaint = [&] {
      painted = true;
      for (std::string_view library : kDeferred) {
        if (LibraryLoaded(library)) loadedAtFirstPaint.push_back(library);
      }
      frame.close();
    };
  };
  QEventLoop finished;
  QObject::connect(&frame, &MainFrame::finished, &finished, &QEventLoop::quit);
  QTimer::singleShot(10000, &finished, &QEventLoop::quit);
  frame.resize(360, 640);
  frame.show();
  finished.exec();
  ASSERT_TRUE(painted);
  EXPECT_THAT(loadedAtFirstPaint, ::testing::IsEmpty());

  // The care symbols come from the shipped library, drawn by the SVG drawing module it loads.
  const PictureLibrary library(std::filesystem::path(VELMORA_BUILD_DIR) / kCareLabelsLibrary);
  EXPECT_FALSE(library.Picture(101, 32, 1.0).isNull());
  EXPECT_TRUE(LibraryLoaded("velmora-svg-drawing"));
  EXPECT_TRUE(LibraryLoaded("libQt6Svg"));
  // The about box's icon, drawn from the SVG at its own size.
  EXPECT_EQ(ProgramIcon().pixmap(20).size(), QSize(20, 20));
}

}  // namespace
}  // namespace velmora
