#include <gtest/gtest.h>

#include <QHeaderView>

#include "platform/list_helpers.h"
#include "references/ui/area_codes_dialog.h"
#include "references/ui/dialing_codes_dialog.h"
#include "references/ui/emergency_numbers_dialog.h"
#include "references/ui/sales_tax_dialog.h"
#include "references_test_support.h"

namespace velmora {
namespace {

using testing::Pump;
using testing::ReferenceWorld;
using testing::RowBackground;
using testing::TapKey;

TopicPage& Topic(FullScreenDialog& page) {
  return static_cast<TopicPage&>(page);
}

TEST(TopicFrame, EvenRowsCarryTheShadeAlsoAfterARefill) {
  ReferenceWorld world;
  world.RunPages<SalesTaxDialog>({[](FullScreenDialog& page) {
    EdgeListView& list = *Topic(page).list();
    Pump();
    const QColor blue(207, 217, 246);
    EXPECT_EQ(RowBackground(list, 0), blue);
    EXPECT_NE(RowBackground(list, 1), blue);
    EXPECT_EQ(RowBackground(list, 2), blue);
    TapKey(Topic(page).spinner(), Qt::Key_Right);
    TapKey(Topic(page).spinner(), Qt::Key_Right);
    Pump();
    ASSERT_EQ(list.rowCount(), 3) << "Europe";
    EXPECT_EQ(RowBackground(list, 0), blue);
    EXPECT_NE(RowBackground(list, 1), blue);
    EXPECT_EQ(RowBackground(list, 2), blue);
    page.done(kIdOk);
  }});
  world.RunPages<AreaCodesDialog>({[](FullScreenDialog& page) {
    TapKey(Topic(page).spinner(), Qt::Key_Left);
    Pump();
    EXPECT_EQ(RowBackground(*Topic(page).list(), 0), QColor(196, 255, 198));
    page.done(kIdOk);
  }});
}

TEST(TopicFrame, UpOnTheFirstRowOrDownOnTheLastGivesTheFocusToTheSpinner) {
  ReferenceWorld world;
  world.RunTopic<kTopicTvDvd>({[](FullScreenDialog& page) {
    SpinListBox& spinner = *Topic(page).spinner();
    EdgeListView& list = *Topic(page).list();
    EXPECT_TRUE(spinner.hasFocus()) << "the spinner has the focus at opening";
    list.setFocus();
    SelectListItem(list, 1);
    TapKey(&list, Qt::Key_Down);
    Pump();
    EXPECT_TRUE(spinner.hasFocus()) << "Down on the last row";
    list.setFocus();
    TapKey(&list, Qt::Key_Up);
    Pump();
    EXPECT_TRUE(list.hasFocus()) << "Up from row 1 stays in the list";
    EXPECT_EQ(list.selectedRow(), 0);
    TapKey(&list, Qt::Key_Up);
    Pump();
    EXPECT_TRUE(spinner.hasFocus()) << "Up on the first row";
    page.done(kIdOk);
  }});
}

TEST(TopicFrame, TheSpinnerStepsBothWaysAndEachTableShowsWithItsFirstRowSelected) {
  ReferenceWorld world;
  world.RunTopic<kTopicCookingUnits>({[](FullScreenDialog& page) {
    SpinListBox& spinner = *Topic(page).spinner();
    EdgeListView& list = *Topic(page).list();
    EXPECT_EQ(testing::SpinnerTexts(spinner),
              (QStringList{"Metric Measures", "Fluid Measures (US)", "Dry Measures (US)",
                           "Oven Temperatures"}));
    EXPECT_EQ(list.columnCount(), 3);
    EXPECT_EQ(list.selectedRow(), 0);
    TapKey(&spinner, Qt::Key_Right);
    EXPECT_EQ(list.columnCount(), 5);
    EXPECT_EQ(testing::Titles(list), (QStringList{"Measure", "Equals", "Ounces", "ml", "l"}));
    EXPECT_EQ(list.selectedRow(), 0);
    TapKey(&spinner, Qt::Key_Left);
    TapKey(&spinner, Qt::Key_Left);
    EXPECT_EQ(spinner.currentIndex(), 3) << "stepping wraps around";
    EXPECT_EQ(list.columnCount(), 4) << "the columns of the table before are gone";
    EXPECT_EQ(list.selectedRow(), 0);
    page.done(kIdOk);
  }});
}

TEST(TopicFrame, EachLayoutFollowsTheWindow) {
  ReferenceWorld world;
  const auto check = [&world](FullScreenDialog& page, QWidget& main, SpinListBox* spinner) {
    for (const QSize size : {QSize(360, 640), QSize(640, 360), QSize(240, 320)}) {
      SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
      world.window.stack.resize(size);
      Pump();
      const QRect client = page.client()->rect();
      if (!spinner) {
        EXPECT_EQ(main.geometry(), client);
        continue;
      }
      EXPECT_EQ(spinner->geometry().topLeft(), QPoint(0, 0));
      EXPECT_EQ(spinner->width(), client.width());
      EXPECT_EQ(main.geometry(), QRect(0, spinner->geometry().bottom() + 2, client.width(),
                                       client.height() - spinner->geometry().bottom() - 2));
    }
  };
  world.RunPages<DialingCodesDialog>({[&check](FullScreenDialog& page) {
    EdgeListView& list = *Topic(page).list();
    check(page, list, nullptr);
    page.done(kIdOk);
  }});
  world.RunPages<SalesTaxDialog>({[&check](FullScreenDialog& page) {
    EdgeListView& list = *Topic(page).list();
    TapKey(Topic(page).spinner(), Qt::Key_Right);
    check(page, list, Topic(page).spinner());
    EXPECT_EQ(list.columnWidth(0) + list.columnWidth(1), list.rowWidth())
        << "the cities take what the rates leave";
    page.done(kIdOk);
  }});
  world.RunPages<EmergencyNumbersDialog>({[&check](FullScreenDialog& page) {
    check(page, *Topic(page).tree(), nullptr);
    page.done(kIdCancel);
  }});
}

// A topic of the spinner-and-two-lists layout that shows one list for entry 0, the other for 1.
class TwoListsProbe : public TopicPage {
 public:
  explicit TwoListsProbe(ScreenContext&)
      : TopicPage(
            {.topic = 0, .title = 0, .layout = TopicLayout::SpinnerTwoLists, .dialogId = 120}) {}

 protected:
  void fillTopic() override {
    spinner()->AddString(u"first");
    spinner()->AddString(u"second");
    for (EdgeListView* view : {list(), secondList()}) {
      view->InsertColumn(0, u"Name", {60, ColumnAlign::Left});
      for (const char16_t* row : {u"a", u"b"}) view->AppendRow(row);
    }
  }
  void showEntry(int entry) override {
    list()->setVisible(entry == 0);
    secondList()->setVisible(entry == 1);
  }
};

TEST(TopicFrame, TwoListsShareThePlaceBelowTheSpinnerAndOnlyTheFirstIsShaded) {
  ReferenceWorld world;
  world.RunPages<TwoListsProbe>({[](FullScreenDialog& page) {
    TopicPage& topic = Topic(page);
    EXPECT_EQ(topic.list()->geometry(), topic.secondList()->geometry());
    EXPECT_TRUE(topic.list()->isVisible());
    EXPECT_FALSE(topic.secondList()->isVisible());
    EXPECT_TRUE(topic.list()->rowShade().isValid());
    EXPECT_FALSE(topic.secondList()->rowShade().isValid());
    TapKey(topic.spinner(), Qt::Key_Right);
    EXPECT_TRUE(topic.secondList()->isVisible());
    EXPECT_EQ(topic.secondList()->selectedRow(), 0);
    topic.secondList()->setFocus();
    TapKey(topic.secondList(), Qt::Key_Up);
    Pump();
    EXPECT_TRUE(topic.spinner()->hasFocus());
    page.done(kIdOk);
  }});
}

}  // namespace
}  // namespace velmora
