#include <gtest/gtest.h>

#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

#include "datafile/data_file.h"
#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "references/ui/area_codes_dialog.h"
#include "references/ui/clothing_sizes_dialog.h"
#include "references/ui/country_codes_dialog.h"
#include "references/ui/dialing_codes_dialog.h"
#include "references/ui/emergency_numbers_dialog.h"
#include "references/ui/sales_tax_dialog.h"
#include "references_test_support.h"
#include "resources/string_table.h"

namespace velmora {
namespace {

using testing::ColumnTexts;
using testing::Pump;
using testing::ReferenceWorld;
using testing::RowTexts;
using testing::SpinnerTexts;
using testing::TapKey;
using testing::Titles;

TopicPage& Topic(FullScreenDialog& page) {
  return static_cast<TopicPage&>(page);
}

TEST(DialingAndCountryCodes, RowsInFileOrderWithoutAHeader) {
  ReferenceWorld world;
  world.RunPages<DialingCodesDialog>({[](FullScreenDialog& page) {
    EdgeListView& list = *Topic(page).list();
    EXPECT_EQ(ColumnTexts(list, 0).mid(0, 3), (QStringList{"Bahamas", "Canada", "Barbados"}));
    EXPECT_EQ(ColumnTexts(list, 1).mid(0, 3), (QStringList{"1-242", "1", "1-246"}));
    EXPECT_EQ(ListItemData(list, 3), 44u);
    EXPECT_FALSE(list.header()->isVisible());
    EXPECT_TRUE(list.hasFocus());
    EXPECT_EQ(page.menuBar()->keyText(1), "Menu");
    page.done(kIdOk);
  }});
  world.RunPages<CountryCodesDialog>({[](FullScreenDialog& page) {
    EdgeListView& list = *Topic(page).list();
    EXPECT_EQ(list.rowCount(), 5);
    EXPECT_EQ(RowTexts(list, 1), (QStringList{"\u00C5land Islands", "AX"}));
    EXPECT_EQ(list.selectedRow(), 0);
    EXPECT_EQ(page.menuBar()->keyCount(), 1);
    page.done(kIdOk);
  }});
}

TEST(AreaCodesTopic, SortedCountriesAndCitiesWithTheirCodes) {
  ReferenceWorld world;
  world.RunPages<AreaCodesDialog>({[](FullScreenDialog& page) {
    SpinListBox& spinner = *Topic(page).spinner();
    EdgeListView& list = *Topic(page).list();
    EXPECT_EQ(SpinnerTexts(spinner),
              (QStringList{"41", "france", "\u00D6sterreich", "Switzerland"}));
    EXPECT_EQ(list.rowCount(), 0) << "country 41 has no cities";
    EXPECT_TRUE(spinner.hasFocus());
    TapKey(&spinner, Qt::Key_Left);
    EXPECT_EQ(ColumnTexts(list, 0),
              (QStringList{"A city name of forty characters", "Basel", "Bern", "Zurich"}));
    EXPECT_EQ(ColumnTexts(list, 1), (QStringList{"99", "61", "31", "44"}));
    EXPECT_EQ(list.selectedRow(), 0);
    EXPECT_GE(list.columnWidth(1), list.fontMetrics().horizontalAdvance("99999"));
    page.done(kIdOk);
  }});
}

// Whether the tree draws anything but its background in the indentation step `level` of its
// viewport (0: the root items') on the lines of pixels from `top` to `bottom`: there a line
// runs, since the expand buttons keep to the middle of their rows.
bool Inked(QTreeWidget& tree, int level, int top, int bottom) {
  const QImage image = tree.viewport()->grab().toImage();
  const QColor base = tree.palette().color(QPalette::Base);
  for (int y = top; y <= bottom; ++y) {
    for (int x = level * tree.indentation(); x < (level + 1) * tree.indentation(); ++x) {
      if (image.pixelColor(x, y) != base) return true;
    }
  }
  return false;
}

// The root items are joined by a line, as the topic's layout asks, and the last ends at its own.
TEST(EmergencyTopic, LinesJoinTheItemsAtTheRootToo) {
  ReferenceWorld world;
  world.RunPages<EmergencyNumbersDialog>({[](FullScreenDialog& page) {
    QTreeWidget& tree = *Topic(page).tree();
    tree.setCurrentIndex({});  // no highlight in the way
    Pump();
    const QRect asia = tree.visualItemRect(tree.topLevelItem(2));
    const QRect oceania = tree.visualItemRect(tree.topLevelItem(4));
    EXPECT_TRUE(Inked(tree, 0, asia.top() - 1, asia.top())) << "from Africa down to Asia";
    EXPECT_TRUE(Inked(tree, 0, oceania.top() - 1, oceania.top())) << "down to the last";
    EXPECT_FALSE(Inked(tree, 0, oceania.bottom() - 1, oceania.bottom())) << "none below the last";
    const QRect gsm = tree.visualItemRect(tree.topLevelItem(0)->child(0));
    EXPECT_TRUE(Inked(tree, 1, gsm.top(), gsm.top() + 1)) << "a child's line from its parent";
    EXPECT_TRUE(Inked(tree, 0, gsm.top(), gsm.top() + 1)) << "Worldwide's line on to Africa";
    page.done(kIdOk);
  }});
}

// The lines of pixels in `rect` of `image` that hold ink (a dark pixel).
int InkLines(const QImage& image, const QRect& rect) {
  int lines = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      if (image.pixelColor(x, y).lightness() < 128) {
        ++lines;
        break;
      }
    }
  }
  return lines;
}

// The same for `text` painted in `font` with room all round.
int InkLinesOf(const QString& text, const QFont& font) {
  const QFontMetrics metrics(font);
  QImage image(metrics.horizontalAdvance(text) + 8, 3 * metrics.height(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(4, metrics.height() + metrics.ascent(), text);
  painter.end();
  return InkLines(image, image.rect());
}

// The ring of the Å reaches above the font's ascent: its row must not cut it off, in a list
// and in a tree alike.
TEST(AccentedCapitals, RowsAreTallEnoughForEveryCharacterTheyHold) {
  const QString aland = "\u00C5land Islands";
  ReferenceWorld world;
  world.RunPages<CountryCodesDialog>({[&aland](FullScreenDialog& page) {
    EdgeListView& list = *Topic(page).list();
    ASSERT_EQ(list.topLevelItem(1)->text(0), aland);
    Pump();
    const QRect cell = list.visualRect(list.model()->index(1, 0));
    EXPECT_EQ(InkLines(list.viewport()->grab().toImage(), cell), InkLinesOf(aland, list.font()));
    page.done(kIdOk);
  }});

  QTemporaryDir data;
  QFile file(data.filePath("EmerNums.dat"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const QString line = "Europe\t" + aland + "\tEmergency\t112\r\n";
  file.write(reinterpret_cast<const char*>(line.utf16()), line.size() * 2);
  file.close();
  ReferenceWorld trees(data.path().toStdString());
  trees.RunPages<EmergencyNumbersDialog>({[&aland](FullScreenDialog& page) {
    QTreeWidget& tree = *Topic(page).tree();
    tree.expandAll();
    const QList<QTreeWidgetItem*> found = tree.findItems(aland, Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    Pump();
    const QRect cell = tree.visualItemRect(found.front());
    EXPECT_EQ(InkLines(tree.viewport()->grab().toImage(), cell), InkLinesOf(aland, tree.font()));
    page.done(kIdOk);
  }});
}

TEST(EmergencyTopic, WorldwideFirstInRedThenTheRegionsClosed) {
  ReferenceWorld world;
  world.RunPages<EmergencyNumbersDialog>({[&world](FullScreenDialog& page) {
    QTreeWidget& tree = *Topic(page).tree();
    EXPECT_EQ(ColumnTexts(tree, 0),
              (QStringList{"Worldwide", "Africa", "Asia", "Europe", "Oceania"}));
    QTreeWidgetItem* worldwide = tree.topLevelItem(0);
    EXPECT_TRUE(worldwide->isExpanded());
    ASSERT_EQ(worldwide->childCount(), 2);
    EXPECT_EQ(worldwide->child(0)->text(0), "GSM Emergency: 112");
    EXPECT_EQ(worldwide->child(1)->text(0), "Satellite Emergency: 767");
    EXPECT_EQ(worldwide->child(1)->foreground(0).color(), QColor(255, 0, 0));
    EXPECT_NE(tree.topLevelItem(1)->child(0)->foreground(0).color(), QColor(255, 0, 0));
    EXPECT_FALSE(tree.topLevelItem(3)->isExpanded());
    EXPECT_TRUE(tree.hasFocus());
    tree.setCurrentItem(worldwide->child(0));
    TapKey(&tree, Qt::Key_Return);
    page.sendCommand(kIdOk);
    Pump();
    EXPECT_TRUE(page.isRunning()) << "Enter and OK do not close it";
    page.menuBar()->press(1);
    Pump();
    ASSERT_EQ(world.shown.size(), 1u);
    EXPECT_TRUE(world.ShownTexts()[0].startsWith("Emergency numbers are for reference only"));
    EXPECT_EQ(tree.currentItem(), worldwide->child(0));
    page.menuBar()->press(0);
  }});
}

TEST(SalesTaxTopic, EachTableBringsItsColumnsAndAboutShowsTheDates) {
  ReferenceWorld world;
  world.RunPages<SalesTaxDialog>(
      {[](FullScreenDialog& page) {
         SpinListBox& spinner = *Topic(page).spinner();
         EdgeListView& list = *Topic(page).list();
         EXPECT_EQ(SpinnerTexts(spinner), (QStringList{"Canada", "USA", "Europe"}));
         EXPECT_EQ(Titles(list), (QStringList{"Province", "GST", "PST", "HST"}));
         EXPECT_TRUE(list.header()->isVisible());
         EXPECT_EQ(list.topLevelItem(0)->textAlignment(1) & Qt::AlignRight, Qt::AlignRight);
         TapKey(&spinner, Qt::Key_Right);
         EXPECT_EQ(Titles(list), (QStringList{"City", "Rate"}));
         EXPECT_EQ(RowTexts(list, 0), (QStringList{"New York, NY", "8.875%"}));
         EXPECT_EQ(list.columnWidth(0) + list.columnWidth(1), list.rowWidth());
         TapKey(&spinner, Qt::Key_Left);
         EXPECT_EQ(list.columnCount(), 4);
         page.menuBar()->press(1);
         page.done(kIdOk);
       },
       [](FullScreenDialog& info) {
         EXPECT_EQ(info.templateId(), 121);
         EXPECT_EQ(info.controlAs<QLabel>(1119)->text(), ToQString(LoadResourceString(285)));
         EXPECT_EQ(info.controlAs<QLabel>(1121)->text(), ToQString(LoadResourceString(287)));
         EXPECT_TRUE(info.control(1083)->font().bold());
         EXPECT_FALSE(info.control(1119)->font().bold());
         EXPECT_EQ(info.menuBar()->keyCount(), 1);
         info.menuBar()->press(0);
       }});
}

TEST(TvAndCookingTopics, SwitchingTablesReplacesTheColumns) {
  ReferenceWorld world;
  world.RunTopic<kTopicTvDvd>({[](FullScreenDialog& page) {
    EdgeListView& list = *Topic(page).list();
    EXPECT_EQ(SpinnerTexts(*Topic(page).spinner()),
              (QStringList{"TV Systems", "DVD Region Codes"}));
    EXPECT_EQ(list.columnCount(), 3);
    EXPECT_EQ(list.topLevelItem(1)->text(2), "100 V\tafter a third tab");
    TapKey(Topic(page).spinner(), Qt::Key_Right);
    EXPECT_EQ(Titles(list), (QStringList{"Region", "Area"}));
    page.done(kIdOk);
  }});
  world.RunTopic<kTopicCookingUnits>({[](FullScreenDialog& page) {
    EdgeListView& list = *Topic(page).list();
    EXPECT_EQ(RowTexts(list, 1), (QStringList{"", "", "a line without a tab"}));
    TapKey(Topic(page).spinner(), Qt::Key_Right);
    EXPECT_EQ(ColumnTexts(list, 0), (QStringList{"1 cup", "1 pint"}));
    page.done(kIdOk);
  }});
}

TEST(ClothingSizesTopic, TablesShowWithoutASelectedRow) {
  ReferenceWorld world;
  world.RunPages<ClothingSizesDialog>({[](FullScreenDialog& page) {
    SpinListBox& spinner = *Topic(page).spinner();
    EdgeListView& list = *Topic(page).list();
    EXPECT_EQ(spinner.count(), 11);
    EXPECT_EQ(spinner.text(0), "Women Dress Sizes");
    EXPECT_EQ(Titles(list), (QStringList{"US", "UK", "FR", "IT", "DE", "AU", "JP"}));
    EXPECT_EQ(RowTexts(list, 0), (QStringList{"0", "2", "30", "34", "28", "4", ""}));
    EXPECT_EQ(list.selectedRow(), -1);
    TapKey(&spinner, Qt::Key_Right);
    TapKey(&spinner, Qt::Key_Right);
    EXPECT_EQ(Titles(list), (QStringList{"Size", "Height", "Weight"}));
    EXPECT_EQ(list.rowCount(), 10);
    EXPECT_EQ(list.selectedRow(), -1);
    for (int i = 0; i < 7; ++i) TapKey(&spinner, Qt::Key_Right);
    EXPECT_EQ(spinner.currentText(), "Women Bra Sizes");
    EXPECT_EQ(list.rowCount(), 34);
    for (int c = 0; c < list.columnCount(); ++c) {
      EXPECT_GE(list.columnWidth(c), list.header()->sectionSizeHint(c)) << "title " << c;
    }
    page.done(kIdOk);
  }});
}

TEST(SingleTableTopics, LargeNumbersInThirdsAndEveryGaugeShown) {
  ReferenceWorld world;
  world.RunTopic<kTopicLargeNumbers>({[&world](FullScreenDialog& page) {
    EdgeListView& list = *Topic(page).list();
    EXPECT_EQ(list.rowCount(), 3);
    for (const QSize size : {QSize(360, 640), QSize(640, 360)}) {
      world.window.stack.resize(size);
      Pump();
      EXPECT_EQ(list.columnWidth(0), list.rowWidth() / 3);
      EXPECT_EQ(list.columnWidth(1), list.rowWidth() / 3);
      EXPECT_GE(list.columnWidth(2), list.rowWidth() / 3);
    }
    page.done(kIdOk);
  }});
  world.RunTopic<kTopicWireGauges>({[](FullScreenDialog& page) {
    EXPECT_EQ(Topic(page).list()->rowCount(), 51);
    EXPECT_EQ(Topic(page).list()->selectedRow(), 0);
    page.done(kIdOk);
  }});
  world.RunTopic<kTopicDisplayStandards>({[](FullScreenDialog& page) {
    EXPECT_EQ(Titles(*Topic(page).list()), (QStringList{"Standard", "Pixels", "Aspect"}));
    page.done(kIdOk);
  }});
}

// Each topic with a folder in place of every one of its files: it opens empty, says nothing.
template <int Number>
void OpensEmpty(ReferenceWorld& world) {
  world.RunTopic<Number>({[](FullScreenDialog& page) {
    TopicPage& topic = Topic(page);
    if (topic.tree()) {
      EXPECT_EQ(topic.tree()->topLevelItemCount(), 1) << "only Worldwide";
    } else {
      EXPECT_EQ(topic.list()->rowCount(), 0);
      if (topic.spinner()) TapKey(topic.spinner(), Qt::Key_Right);
      EXPECT_EQ(topic.list()->rowCount(), 0);
    }
    page.done(kIdCancel);
  }});
}

TEST(AllTopics, UnreadableFilesOpenEmptyWithoutAMessage) {
  QTemporaryDir data;
  for (const char* file : {"Countries.dat", "CityArea.dat", "EmerNums.dat", "CountryAbbr.dat",
                           "CanVat.dat", "UsaCityVat.dat", "EuroVat.dat", "TvSys.dat",
                           "DvdCodes.dat", "MetricCook.dat", "UsFluidCook.dat", "UsDryCook.dat",
                           "OvenTemp.dat", "LargeNum.dat", "ScrRes.dat", "WireGauges.dat"}) {
    ASSERT_TRUE(QDir(data.path()).mkdir(file));
  }
  for (const char* file : {"wLabels.dat", "VoltPlugs.dat"}) {
    ASSERT_TRUE(QDir(data.path()).mkdir(file));
  }
  ReferenceWorld world(data.path().toStdString());
  OpensEmpty<kTopicDialingCodes>(world);
  OpensEmpty<kTopicAreaCodes>(world);
  OpensEmpty<kTopicEmergencyNumbers>(world);
  OpensEmpty<kTopicCountryCodes>(world);
  OpensEmpty<kTopicSalesTax>(world);
  OpensEmpty<kTopicTvDvd>(world);
  OpensEmpty<kTopicCookingUnits>(world);
  OpensEmpty<kTopicLargeNumbers>(world);
  OpensEmpty<kTopicDisplayStandards>(world);
  OpensEmpty<kTopicWireGauges>(world);
  OpensEmpty<kTopicCareLabels>(world);
  OpensEmpty<kTopicVoltagesSockets>(world);
  EXPECT_TRUE(world.shown.empty());
}

// A file the size bound refuses is named at every opening, once; a topic with two such files
// names both in one message.
TEST(AllTopics, AFileOverTheSizeBoundIsNamedOncePerOpening) {
  QTemporaryDir data;
  const QByteArray tooLarge(kMaxDataFileBytes + 1, 'x');
  for (const char* name : {"Countries.dat", "WireGauges.dat", "TvSys.dat", "DvdCodes.dat"}) {
    QFile file(data.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(tooLarge);
  }
  ReferenceWorld world(data.path().toStdString());
  const auto open = [&world](auto run, QStringList files) {
    world.shown.clear();
    run();
    ASSERT_EQ(world.shown.size(), 1u);
    const QString text = QString::fromStdU16String(world.shown[0].text);
    EXPECT_EQ(world.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(text.count("larger than 1 MiB"), files.size()) << text.toStdString();
    for (const QString& file : files) {
      EXPECT_TRUE(text.contains(file)) << text.toStdString();
    }
  };
  const auto cancel = [](FullScreenDialog& page) { page.done(kIdCancel); };
  const QString gauges = data.filePath("WireGauges.dat");
  for (int opening = 0; opening < 2; ++opening) {
    open([&] { world.RunTopic<kTopicWireGauges>({cancel}); }, {gauges});
  }
  open([&] { world.RunTopic<kTopicDialingCodes>({cancel}); }, {data.filePath("Countries.dat")});
  open([&] { world.RunTopic<kTopicTvDvd>({cancel}); },
       {data.filePath("TvSys.dat"), data.filePath("DvdCodes.dat")});
  world.shown.clear();
  world.RunTopic<kTopicDisplayStandards>({cancel});
  EXPECT_TRUE(world.shown.empty()) << "its file is missing";
}

TEST(AllTopics, ASingleHugeLineOpensAsItsLayoutSays) {
  QTemporaryDir data;
  const auto write = [&data](const char* name, const QByteArray& bytes) {
    QFile file(data.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  };
  // The largest line a file can hold: 8-bit, and UTF-16 with its mark and line end.
  const QByteArray huge(kMaxDataFileBytes - 64, 'x');
  const QByteArray hugeUtf16 = huge.left(kMaxDataFileBytes / 2 - 64);
  write("Countries.dat", huge);
  write("ScrRes.dat", "Standard\tPixels\tAspect\n" + huge);
  write("WireGauges.dat", huge);
  QByteArray wide;
  for (const char c : "Region\tCountry\tPolice\t" + hugeUtf16 + "\r\n") wide.append(c).append('\0');
  wide.chop(2);
  write("EmerNums.dat", wide);
  QByteArray country;
  for (const char c : "City\t" + hugeUtf16 + "\t1\r\n") country.append(c).append('\0');
  country.chop(2);
  write("CityArea.dat", country);
  ReferenceWorld world(data.path().toStdString());
  world.RunPages<DialingCodesDialog>({[](FullScreenDialog& page) {
    EXPECT_EQ(Topic(page).list()->rowCount(), 1) << "cut to 127 characters";
    page.done(kIdOk);
  }});
  world.RunTopic<kTopicDisplayStandards>({[](FullScreenDialog& page) {
    EXPECT_EQ(Topic(page).list()->rowCount(), 1);
    EXPECT_EQ(Topic(page).list()->topLevelItem(0)->text(2).size(), kMaxCellLength)
        << "far more than a row shows";
    page.done(kIdOk);
  }});
  world.RunTopic<kTopicWireGauges>({[](FullScreenDialog& page) {
    EXPECT_EQ(Topic(page).list()->rowCount(), 0) << "the huge line is the title line";
    page.done(kIdOk);
  }});
  world.RunPages<EmergencyNumbersDialog>({[](FullScreenDialog& page) {
    QTreeWidget& tree = *Topic(page).tree();
    EXPECT_EQ(tree.topLevelItemCount(), 2);
    if (QTreeWidgetItem* region = tree.topLevelItem(1)) {
      const QString service = region->child(0)->child(0)->text(0);
      EXPECT_TRUE(service.startsWith("Police: xxx"));
      EXPECT_EQ(service.size(), kMaxCellLength);
    }
    page.grab();
    page.done(kIdOk);
  }});
  world.RunPages<AreaCodesDialog>({[&hugeUtf16](FullScreenDialog& page) {
    EXPECT_EQ(Topic(page).spinner()->currentText().size(), hugeUtf16.size());
    EXPECT_EQ(Topic(page).list()->rowCount(), 1);
    page.grab();
    page.done(kIdOk);
  }});
}

}  // namespace
}  // namespace velmora
