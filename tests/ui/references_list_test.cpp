#include <gtest/gtest.h>

#include <QMouseEvent>

#include "platform/list_helpers.h"
#include "references/ui/reference_list.h"
#include "references_test_support.h"

namespace velmora {
namespace {

using testing::ColumnTexts;
using testing::ReferenceWorld;
using testing::TapKey;

EdgeListView& ListOf(FullScreenDialog& page) {
  return *page.controlAs<EdgeListView>(kListControl);
}

TEST(ReferenceList, ShowsTheSortedTopicsWithTheIconAndStartsOnDisplayStandards) {
  ReferenceWorld world;
  world.Run<ReferenceList>({[](FullScreenDialog& page) {
    EdgeListView& list = ListOf(page);
    EXPECT_EQ(
        ColumnTexts(list, 0),
        (QStringList{"American wire Gauge sizes", "City area codes", "Clothing care labels",
                     "Clothing sizes", "Cooking units", "Country/Region codes",
                     "Digital display standards", "International dialing codes",
                     "Names of large numbers", "Sales tax/VAT rates", "TV system and DVD regions",
                     "World voltages and sockets", "Worldwide emergency numbers"}));
    for (int row = 0; row < list.rowCount(); ++row) {
      EXPECT_FALSE(list.topLevelItem(row)->icon(0).isNull()) << row;
    }
    EXPECT_EQ(ListItemData(list, 0), 10u);
    EXPECT_EQ(ListItemData(list, 12), 2u);
    EXPECT_EQ(list.selectedRow(), 6);
    EXPECT_TRUE(list.hasFocus());
    EXPECT_TRUE(list.viewport()->rect().contains(list.visualItemRect(list.topLevelItem(6))));
    EXPECT_EQ(page.menuBar()->resourceId(), kMenuBarDone);
    page.menuBar()->press(0);
  }});
}

TEST(ReferenceList, OkOpensTheTopicAndClosingItReturnsToTheSameRow) {
  ReferenceWorld world;
  int afterTopic = -1;
  const int code = world.Run<ReferenceList>(
      {[](FullScreenDialog& page) {
         SelectListItem(ListOf(page), 4);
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
  EXPECT_EQ(afterTopic, 4);
}

TEST(ReferenceList, ADoubleClickOpensTheTopicClicked) {
  ReferenceWorld world;
  world.Run<ReferenceList>({[](FullScreenDialog& page) {
                              EdgeListView& list = ListOf(page);
                              const QPoint at = list.visualItemRect(list.topLevelItem(0)).center();
                              for (QEvent::Type type :
                                   {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
                                QMouseEvent event(type, at, list.viewport()->mapToGlobal(at),
                                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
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
  world.Run<ReferenceList>({[](FullScreenDialog& page) {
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
  world.Run<ReferenceList>({[](FullScreenDialog& page) {
                              for (int row : {2, 11}) {
                                SelectListItem(ListOf(page), row);
                                page.sendCommand(kIdOk);
                                EXPECT_EQ(ListOf(page).selectedRow(), row);
                              }
                              page.done(kIdCancel);
                            },
                            firstEntry, firstEntry});
  EXPECT_EQ(opened, (QStringList{"(All Labels)", "World Voltage & Socket Reference"}));
  EXPECT_TRUE(world.messages.isEmpty());
}

}  // namespace
}  // namespace velmora
