#include <gtest/gtest.h>

#include <QHeaderView>
#include <QMouseEvent>
#include <algorithm>

#include "datafile/data_file.h"
#include "platform/list_helpers.h"
#include "platform/program_translation.h"
#include "references/table_rows.h"
#include "references/ui/reference_list.h"
#include "references_test_support.h"
#include "resources/string_table.h"

namespace velmora {
namespace {

using testing::ColumnTexts;
using testing::ReferenceWorld;
using testing::SpinnerTexts;
using testing::TapKey;
using testing::Titles;

EdgeListView& ListOf(FullScreenDialog& page) {
  return *page.controlAs<EdgeListView>(kListControl);
}

// The row of `topic` in the list, as the titles sort in the language shown.
int RowOf(int topic) {
  const auto order = TopicsInListOrder();
  return static_cast<int>(std::find(order.begin(), order.end(), topic) - order.begin());
}

QString SelectedTitle(const EdgeListView& list) {
  return list.topLevelItem(list.selectedRow())->text(0);
}

// Each row is a topic, in list order, with the icon; the list opens on Digital display standards,
// in view.
void ExpectTheSortedTopicsStartingOnDisplayStandards(FullScreenDialog& page) {
  EdgeListView& list = ListOf(page);
  QStringList titles;
  for (int topic : TopicsInListOrder()) titles << ToQString(TopicTitle(topic));
  EXPECT_EQ(ColumnTexts(list, 0), titles);
  for (int row = 0; row < list.rowCount(); ++row) {
    EXPECT_FALSE(list.topLevelItem(row)->icon(0).isNull()) << row;
    EXPECT_EQ(ListItemData(list, row), static_cast<std::uint32_t>(TopicsInListOrder()[row]));
  }
  const int start = list.selectedRow();
  ASSERT_GE(start, 0);
  EXPECT_EQ(ListItemData(list, start), static_cast<std::uint32_t>(kTopicDisplayStandards));
  EXPECT_TRUE(list.hasFocus());
  EXPECT_TRUE(list.viewport()->rect().contains(list.visualItemRect(list.topLevelItem(start))));
  EXPECT_EQ(page.menuBar()->resourceId(), kMenuBarDone);
}

TEST(ReferenceList, ShowsTheSortedTopicsWithTheIconAndStartsOnDisplayStandards) {
  ReferenceWorld world;
  world.RunPages<ReferenceList>({[](FullScreenDialog& page) {
    ExpectTheSortedTopicsStartingOnDisplayStandards(page);
    EXPECT_EQ(SelectedTitle(ListOf(page)), "Digital display standards");
    page.menuBar()->press(0);
  }});
}

// The titles sort in another order in each language; the list still opens on the same topic.
TEST(ReferenceList, StartsOnDisplayStandardsInEveryLanguage) {
  for (const char* language : {"de", "fr", "es"}) {
    SCOPED_TRACE(language);
    const ProgramTranslation translation({language},
                                         Folders{.data = VELMORA_BUILD_DIR, .documents = {}});
    ASSERT_EQ(translation.language(), language);
    ReferenceWorld world;
    world.RunPages<ReferenceList>({[](FullScreenDialog& page) {
      ExpectTheSortedTopicsStartingOnDisplayStandards(page);
      EXPECT_NE(SelectedTitle(ListOf(page)), "Digital display standards");
      page.done(kIdCancel);
    }});
  }
}

TEST(ReferenceList, OkOpensTheTopicAndClosingItReturnsToTheSameRow) {
  ReferenceWorld world;
  int afterTopic = -1;
  const int code = world.RunPages<ReferenceList>(
      {[](FullScreenDialog& page) {
         SelectListItem(ListOf(page), RowOf(kTopicCookingUnits));
         TapKey(&ListOf(page), Qt::Key_Return);
       },
       [&afterTopic](FullScreenDialog& topic) {
         EXPECT_EQ(topic.templateId(), 105);
         EXPECT_EQ(topic.controlAs<SpinListBox>(1017)->text(0), "Metric Measures");
         FullScreenDialog* list = topic.pageStack()->page(0);
         topic.done(kIdOk);
         QMetaObject::invokeMethod(
             list,
             [list, &afterTopic] {
               afterTopic = ListOf(*list).selectedRow();
               list->sendCommand(kCmdDone);
             },
             Qt::QueuedConnection);
       }});
  EXPECT_EQ(code, kIdOk);
  EXPECT_EQ(afterTopic, RowOf(kTopicCookingUnits));
}

TEST(ReferenceList, ADoubleClickOpensTheTopicClicked) {
  ReferenceWorld world;
  world.RunPages<ReferenceList>(
      {[](FullScreenDialog& page) {
         EdgeListView& list = ListOf(page);
         const QPoint at = list.visualItemRect(list.topLevelItem(RowOf(kTopicWireGauges))).center();
         for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                   QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
           QMouseEvent event(type, at, list.viewport()->mapToGlobal(at), Qt::LeftButton,
                             Qt::LeftButton, Qt::NoModifier);
           QApplication::sendEvent(list.viewport(), &event);
         }
       },
       [](FullScreenDialog& topic) {
         auto* list = topic.controlAs<EdgeListView>(kListControl);
         EXPECT_EQ(testing::Titles(*list).value(0), "AWG");
         topic.pageStack()->cancelAll();
       }});
}

TEST(ReferenceList, WithNoRowSelectedOkOpensTheDialingCodes) {
  ReferenceWorld world;
  world.RunPages<ReferenceList>({[](FullScreenDialog& page) {
                                   ListOf(page).clearSelection();
                                   page.sendCommand(kIdOk);
                                   page.done(kIdCancel);
                                 },
                                 [](FullScreenDialog& topic) {
                                   auto* list = topic.controlAs<EdgeListView>(kListControl);
                                   EXPECT_EQ(list->topLevelItem(0)->text(0), "Bahamas");
                                   topic.done(kIdCancel);
                                 }});
}

TEST(ReferenceList, ThePictureTopicsOpenOverTheListAndComeBackToTheirRow) {
  ReferenceWorld world;
  QStringList opened;
  const auto firstEntry = [&opened](FullScreenDialog& topic) {
    opened << static_cast<TopicPage&>(topic).spinner()->text(0);
    topic.done(kIdOk);
  };
  world.RunPages<ReferenceList>(
      {[](FullScreenDialog& page) {
         for (int row : {RowOf(kTopicCareLabels), RowOf(kTopicVoltagesSockets)}) {
           SelectListItem(ListOf(page), row);
           page.sendCommand(kIdOk);
           EXPECT_EQ(ListOf(page).selectedRow(), row);
         }
         page.done(kIdCancel);
       },
       firstEntry, firstEntry});
  EXPECT_EQ(opened, (QStringList{"(All Labels)", "World Voltage & Socket Reference"}));
  EXPECT_TRUE(world.shown.empty());
}

QStringList TitlesOfFile(const HeaderTableLayout& table) {
  TableRows rows;
  LoadHeaderTable(testing::TopicFixtures() / table.file, rows, table.columns, table.options);
  QStringList titles;
  for (const std::u16string& title : rows.titles) titles << ToQString(title);
  return titles;
}

// What the page shows against what its description says: template, menu bar, controls, shade,
// header, the selection after the first fill and each header table with its spinner entry.
void ExpectPageAsDescribed(FullScreenDialog& page, const TopicDescription& d) {
  auto& topic = static_cast<TopicPage&>(page);
  EXPECT_EQ(page.templateId(), d.dialogId);
  EXPECT_EQ(page.menuBar()->resourceId(), d.menuBar);
  EXPECT_EQ(topic.spinner() != nullptr, HasSpinner(d.layout));
  EXPECT_EQ(topic.secondList() != nullptr, d.layout == TopicLayout::SpinnerTwoLists);
  EXPECT_EQ(topic.tree() != nullptr, d.layout == TopicLayout::Tree);
  if (d.layout == TopicLayout::Tree) return;
  EdgeListView& list = *topic.list();
  EXPECT_EQ(list.rowShade(), ShadeColor(d.shade));
  EXPECT_EQ(list.header()->isVisible(), d.header);
  for (std::size_t t = 0; t < d.tables.size(); ++t) {
    SCOPED_TRACE(d.tables[t].file);
    if (topic.spinner()) {
      EXPECT_EQ(topic.spinner()->currentIndex(), static_cast<int>(t));
      EXPECT_EQ(topic.spinner()->currentText(), ToQString(LoadResourceString(d.tables[t].title)));
    }
    EXPECT_EQ(Titles(list), TitlesOfFile(d.tables[t]));
    if (topic.spinner()) TapKey(topic.spinner(), Qt::Key_Right);
  }
  // The list the page fills itself: the socket types of the two-list layout.
  EdgeListView* filled = &list;
  if (d.layout == TopicLayout::SpinnerTwoLists) {
    topic.spinner()->SetCurSel(0);
    TapKey(topic.spinner(), Qt::Key_Right);
    filled = topic.secondList();
  }
  if (filled->rowCount() > 0) {
    EXPECT_EQ(filled->selectedRow(), d.selectFirstRow ? 0 : -1);
  }
}

TEST(ReferenceList, EachTopicOpensFromItsRowAsItsDescriptionSays) {
  ReferenceWorld world;
  for (int topic = 0; topic < kTopicCount; ++topic) {
    SCOPED_TRACE(topic);
    const TopicDescription& description = TopicDescriptionOf(topic);
    bool opened = false;
    world.RunPages<ReferenceList>(
        {[topic](FullScreenDialog& page) {
           EdgeListView& list = ListOf(page);
           const int row = ColumnTexts(list, 0).indexOf(
               ToQString(LoadResourceString(TopicDescriptionOf(topic).title)));
           ASSERT_GE(row, 0);
           EXPECT_EQ(ListItemData(list, row), static_cast<std::uint32_t>(topic));
           SelectListItem(list, row);
           page.sendCommand(kIdOk);
           page.done(kIdCancel);
         },
         [&description, &opened](FullScreenDialog& page) {
           opened = true;
           ExpectPageAsDescribed(page, description);
           page.done(kIdCancel);
         }});
    EXPECT_TRUE(opened);
  }
}

}  // namespace
}  // namespace velmora
