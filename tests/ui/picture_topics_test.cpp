#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolTip>

#include "platform/list_helpers.h"
#include "platform/screen_scale.h"
#include "references/ui/care_labels_dialog.h"
#include "references/ui/picture_row_delegate.h"
#include "references/ui/voltages_sockets_dialog.h"
#include "references_test_support.h"

namespace velmora {
namespace {

using testing::ColumnTexts;
using testing::Pump;
using testing::ReferenceWorld;
using testing::RowBackground;
using testing::SpinnerTexts;
using testing::TapKey;
using testing::TopicFixtures;

TopicPage& Topic(FullScreenDialog& page) {
  return static_cast<TopicPage&>(page);
}

// A data folder with the topic fixtures (the five care labels, four countries) and the shipped
// picture libraries, whose care symbols lack number 120 (the fixture's Tumble dry).
class PictureData {
 public:
  PictureData() {
    for (const char* file : {"wLabels.dat", "VoltPlugs.dat"}) {
      Copy(QString::fromStdString((TopicFixtures() / file).string()), file);
    }
    for (const char* file : {"wLabels.rcc", "wPlugs.rcc"}) {
      Copy(QStringLiteral(VELMORA_BUILD_DIR "/") + file, file);
    }
  }
  std::filesystem::path path() const { return folder_.path().toStdString(); }
  void Write(const char* name, const QByteArray& bytes) const {
    QFile file(folder_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }

 private:
  void Copy(const QString& from, const char* name) const {
    ASSERT_TRUE(QFile::copy(from, folder_.filePath(name))) << from.toStdString();
  }
  QTemporaryDir folder_;
};

// Whether anything but the row's background is painted in the square of picture place `place`
// (0 or 1) of `row`, or (place 2) in the text's first line.
bool Inked(EdgeListView& list, int row, int place) {
  Pump();
  const QImage image = list.viewport()->grab().toImage();
  const QRect rect = list.visualItemRect(list.topLevelItem(row));
  const int left = rect.left() + ScaleX(1) + place * (PictureRowDelegate::kPictureSize + ScaleX(2));
  const int top = rect.top() + ScaleY(1);
  const QColor background = image.pixelColor(rect.right() - 1, rect.bottom() - 1);
  const int width = place == 2 ? 40 : PictureRowDelegate::kPictureSize;
  for (int y = top; y < top + 12; ++y) {
    for (int x = left; x < left + width; ++x) {
      if (image.pixelColor(x, y) != background) return true;
    }
  }
  return false;
}

TEST(CareLabelsTopic, TheSpinnerChoosesAllLabelsOrOneGroup) {
  ReferenceWorld world;
  world.RunPages<CareLabelsDialog>({[](FullScreenDialog& page) {
    SpinListBox& spinner = *Topic(page).spinner();
    EdgeListView& list = *Topic(page).list();
    EXPECT_EQ(SpinnerTexts(spinner), (QStringList{"(All Labels)", "Washing", "Drying"}));
    EXPECT_TRUE(spinner.hasFocus());
    EXPECT_FALSE(list.header()->isVisible());
    EXPECT_EQ(page.menuBar()->resourceId(), kMenuBarDone);
    const auto values = [&list] {
      std::vector<std::uint32_t> v;
      for (int row = 0; row < list.rowCount(); ++row) v.push_back(ListItemData(list, row));
      return v;
    };
    EXPECT_EQ(values(), (std::vector<std::uint32_t>{0x00000, 0x10000, 0x00001}));
    EXPECT_EQ(list.selectedRow(), 0);
    TapKey(&spinner, Qt::Key_Right);
    EXPECT_EQ(values(), (std::vector<std::uint32_t>{0x00000, 0x10000})) << "Washing";
    SelectListItem(list, 1);
    TapKey(&spinner, Qt::Key_Right);
    EXPECT_EQ(values(), (std::vector<std::uint32_t>{0x00001})) << "Drying";
    EXPECT_EQ(list.selectedRow(), 0);
    TapKey(&spinner, Qt::Key_Right);
    EXPECT_EQ(list.rowCount(), 3) << "round to all labels again";
    EXPECT_EQ(list.selectedRow(), 0);
    list.setFocus();
    TapKey(&list, Qt::Key_Up);
    Pump();
    EXPECT_TRUE(spinner.hasFocus()) << "Up on the first row";
    page.done(kIdOk);
  }});
}

TEST(CareLabelsTopic, RowsShowTheLibrarysPicturesAndLeaveOutThoseItLacks) {
  const PictureData data;
  ReferenceWorld world(data.path());
  world.RunPages<CareLabelsDialog>({[](FullScreenDialog& page) {
    EdgeListView& list = *Topic(page).list();
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_TRUE(Inked(list, 0, 0)) << "Machine wash: picture 101";
    EXPECT_FALSE(Inked(list, 0, 1)) << "and no second picture";
    EXPECT_TRUE(Inked(list, 1, 0)) << "Hand wash: 102";
    EXPECT_TRUE(Inked(list, 1, 1)) << "and 110";
    EXPECT_FALSE(Inked(list, 2, 0)) << "Tumble dry: 120, which the library lacks";
    for (int row = 0; row < 3; ++row) EXPECT_TRUE(Inked(list, row, 2)) << "the text of " << row;
    page.done(kIdOk);
  }});
  // Without the library every row still shows its text at its usual place.
  ReferenceWorld bare;
  bare.RunPages<CareLabelsDialog>({[](FullScreenDialog& page) {
    EdgeListView& list = *Topic(page).list();
    EXPECT_FALSE(Inked(list, 1, 0));
    EXPECT_FALSE(Inked(list, 1, 1));
    EXPECT_TRUE(Inked(list, 1, 2));
    page.done(kIdOk);
  }});
}

TEST(CareLabelsTopic, TheColumnFollowsTheWindowButKeepsRoomForTheText) {
  ReferenceWorld world;
  world.RunPages<CareLabelsDialog>({[&world](FullScreenDialog& page) {
    EdgeListView& list = *Topic(page).list();
    for (const QSize size : {QSize(360, 640), QSize(640, 360), QSize(160, 320)}) {
      SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
      world.window.stack.resize(size);
      Pump();
      const int chrome = list.width() - list.rowWidth();
      EXPECT_EQ(list.columnWidth(0), std::max(list.width(), ScaleX(240)) - chrome);
    }
    page.done(kIdOk);
  }});
}

TEST(CareLabelsTopic, BadFilesOpenWithWhatTheyHoldAndNeverCrash) {
  const PictureData data;
  QByteArray binary;
  for (int i = 0; i < 4096; ++i) binary.append(static_cast<char>((i * 7919 + 13) % 256));
  const QByteArray longLines = "000000Washing\r\n101000" + QByteArray(500, 'x') + "\r\n999999" +
                               QByteArray(500, 'y') + "\r\n";
  const QByteArray library = [] {
    QFile file(VELMORA_BUILD_DIR "/wLabels.rcc");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  ASSERT_FALSE(library.isEmpty());
  struct Case {
    const char* name;
    QByteArray labels, pictures;
    int rows;
  };
  const Case cases[] = {
      {"binary labels", binary, library, -1},
      {"long lines, a number the library lacks", longLines, library, 2},
      {"a truncated library", longLines, library.left(library.size() / 2), 2},
      {"a library of text", longLines, "qres but nothing after it", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data.Write("wLabels.dat", c.labels);
    data.Write("wLabels.rcc", c.pictures);
    ReferenceWorld world(data.path());
    world.RunPages<CareLabelsDialog>({[&c](FullScreenDialog& page) {
      EdgeListView& list = *Topic(page).list();
      if (c.rows >= 0) {
        EXPECT_EQ(list.rowCount(), c.rows);
      }
      for (int row = 0; row < list.rowCount(); ++row) Inked(list, row, 0);
      page.done(kIdOk);
    }});
  }
}

TEST(VoltagesTopic, TheTableIsShadedAndSwitchingViewsKeepsItAndSelectsItsFirstRow) {
  ReferenceWorld world;
  world.RunPages<VoltagesSocketsDialog>({[](FullScreenDialog& page) {
    TopicPage& topic = Topic(page);
    SpinListBox& spinner = *topic.spinner();
    EdgeListView& table = *topic.list();
    EdgeListView& sockets = *topic.secondList();
    EXPECT_EQ(SpinnerTexts(spinner),
              (QStringList{"World Voltage & Socket Reference", "Socket Reference"}));
    EXPECT_TRUE(spinner.hasFocus());
    EXPECT_TRUE(table.isVisible());
    EXPECT_FALSE(sockets.isVisible());
    EXPECT_TRUE(table.header()->isVisible());
    EXPECT_EQ(testing::Titles(table), (QStringList{"Country", "Voltage", "Freq.", "Sockets"}));
    EXPECT_EQ(testing::RowTexts(table, 1), (QStringList{"Japan", "100 V", "50/60 Hz", "A, B"}));
    EXPECT_EQ(table.headerItem()->textAlignment(2) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_GE(table.columnWidth(0), ScaleX(110));
    Pump();
    EXPECT_EQ(RowBackground(table, 0), QColor(207, 217, 246));
    EXPECT_NE(RowBackground(table, 1), QColor(207, 217, 246));
    EXPECT_EQ(table.selectedRow(), 0);
    const QStringList countries = ColumnTexts(table, 0);
    SelectListItem(table, 2);
    TapKey(&spinner, Qt::Key_Right);
    EXPECT_FALSE(table.isVisible());
    EXPECT_TRUE(sockets.isVisible());
    EXPECT_EQ(sockets.rowCount(), 13);
    EXPECT_EQ(ListItemData(sockets, 12), 12u);
    EXPECT_EQ(table.selectedRow(), 0) << "the table's first row, though it is hidden";
    SelectListItem(sockets, 5);
    TapKey(&spinner, Qt::Key_Left);
    EXPECT_TRUE(table.isVisible());
    EXPECT_FALSE(sockets.isVisible());
    EXPECT_EQ(ColumnTexts(table, 0), countries);
    EXPECT_EQ(table.selectedRow(), 0);
    TapKey(&spinner, Qt::Key_Left);
    EXPECT_EQ(sockets.selectedRow(), 5) << "the sockets keep their selection";
    page.done(kIdOk);
  }});
}

// In portrait the topic's widths leave all four columns in sight; a name too long for its
// column is cut, and whole in its tooltip and for screen readers. In landscape it shows whole.
TEST(VoltagesTopic, AllFourColumnsShowInPortraitAndALongNameIsCutButToldWhole) {
  const PictureData data;
  const QString name = "Bonaire, Sint Eustatius and Saba";
  data.Write("VoltPlugs.dat", "Country\tVoltage\tFreq.\tSockets\r\n" + name.toUtf8() +
                                  "\t220 V\t50 Hz\tA, C\r\nJapan\t100 V\t50/60 Hz\tA, B\r\n");
  ReferenceWorld world(data.path());
  world.RunPages<VoltagesSocketsDialog>({[&world, &name](FullScreenDialog& page) {
    EdgeListView& table = *Topic(page).list();
    Pump();
    const int nameWidth = table.fontMetrics().horizontalAdvance(name);
    int sum = 0;
    for (int c = 0; c < table.columnCount(); ++c) sum += table.columnWidth(c);
    EXPECT_LE(sum, table.rowWidth());
    EXPECT_EQ(table.horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(table.columnWidth(0), ScaleX(110));
    EXPECT_LT(table.columnWidth(0), nameWidth);

    const QRect japan = table.visualRect(table.model()->index(1, 0));
    QHelpEvent whole(QEvent::ToolTip, japan.center(),
                     table.viewport()->mapToGlobal(japan.center()));
    QApplication::sendEvent(table.viewport(), &whole);
    EXPECT_TRUE(QToolTip::text().isEmpty()) << "a whole text needs no tooltip";

    const QRect cell = table.visualRect(table.model()->index(0, 0));
    QHelpEvent help(QEvent::ToolTip, cell.center(), table.viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(table.viewport(), &help);
    EXPECT_EQ(QToolTip::text(), name);
    QAccessibleTableInterface* cells =
        QAccessible::queryAccessibleInterface(&table)->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->cellAt(0, 0)->text(QAccessible::Name), name);

    world.window.stack.resize(640, 360);
    Pump();
    EXPECT_GE(table.columnWidth(0), nameWidth);
    page.done(kIdOk);
  }});
}

TEST(VoltagesTopic, UpOnTheFirstRowOfEitherListGivesTheFocusToTheSpinner) {
  ReferenceWorld world;
  world.RunPages<VoltagesSocketsDialog>({[](FullScreenDialog& page) {
    TopicPage& topic = Topic(page);
    for (EdgeListView* view : {topic.list(), topic.secondList()}) {
      if (!view->isVisible()) TapKey(topic.spinner(), Qt::Key_Right);
      view->setFocus();
      SelectListItem(*view, 0);
      TapKey(view, Qt::Key_Up);
      Pump();
      EXPECT_TRUE(topic.spinner()->hasFocus());
    }
    page.done(kIdOk);
  }});
}

TEST(VoltagesTopic, TypesAAndBShowTheSocketAndItsPlugTheOthersTheSocket) {
  const PictureData data;
  ReferenceWorld world(data.path());
  world.RunPages<VoltagesSocketsDialog>({[&world](FullScreenDialog& page) {
    TopicPage& topic = Topic(page);
    TapKey(topic.spinner(), Qt::Key_Right);
    EdgeListView& sockets = *topic.secondList();
    world.window.stack.resize(360, 1000);  // every row in sight
    for (int row = 0; row < 13; ++row) {
      SCOPED_TRACE(row);
      EXPECT_TRUE(Inked(sockets, row, 0));
      EXPECT_EQ(Inked(sockets, row, 1), row < 2);
      EXPECT_TRUE(Inked(sockets, row, 2)) << "the name";
    }
    EXPECT_EQ(sockets.columnWidth(0), sockets.rowWidth());
    page.done(kIdOk);
  }});
}

TEST(VoltagesTopic, WithoutItsFilesTheTableIsEmptyAndTheSocketsStay) {
  QTemporaryDir empty;
  ASSERT_TRUE(QDir(empty.path()).mkdir("VoltPlugs.dat"));
  ReferenceWorld world(empty.path().toStdString());
  world.RunPages<VoltagesSocketsDialog>({[](FullScreenDialog& page) {
    TopicPage& topic = Topic(page);
    EXPECT_EQ(topic.list()->columnCount(), 0);
    EXPECT_EQ(topic.list()->rowCount(), 0);
    TapKey(topic.spinner(), Qt::Key_Right);
    EXPECT_EQ(topic.secondList()->rowCount(), 13);
    EXPECT_FALSE(Inked(*topic.secondList(), 0, 0)) << "no library, no pictures";
    EXPECT_TRUE(Inked(*topic.secondList(), 0, 2));
    page.done(kIdOk);
  }});
  EXPECT_TRUE(world.shown.empty());
}

}  // namespace
}  // namespace velmora
