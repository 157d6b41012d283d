#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QScrollBar>
#include <QTimer>
#include <cstdlib>

#include "platform/list_helpers.h"
#include "platform/soft_key_bar.h"
#include "references/ui/area_codes_dialog.h"
#include "references/ui/dialing_codes_dialog.h"
#include "references_test_support.h"

namespace velmora {
namespace {

using testing::Pump;
using testing::ReferenceWorld;
using testing::TapKey;

constexpr int kFind = 40072;
constexpr int kFindAgain = 40076;

// One step per Find box: what the box shows, then the text typed (none: Cancel).
struct Answer {
  QString typed;
  bool cancel = false;
};

class FindScript {
 public:
  explicit FindScript(FullScreenDialog& topic) : topic_(topic) {}

  // Runs Find with the box answered by `answer`; returns the text the box showed.
  QString Find(ReferenceWorld& world, const Answer& answer) {
    QString shown;
    world.window.stack.setPageStartedHook([&](FullScreenDialog& box) {
      auto* edit = box.controlAs<QLineEdit>(1081);
      shown = edit->text();
      EXPECT_TRUE(edit->hasFocus());
      edit->setText(answer.typed);
      if (answer.cancel) {
        box.menuBar()->press(1);
      } else {
        TapKey(edit, Qt::Key_Return);
      }
    });
    topic_.sendCommand(kFind);
    world.window.stack.setPageStartedHook({});
    return shown;
  }
  int FindAgain() {
    topic_.sendCommand(kFindAgain);
    return list().selectedRow();
  }
  bool FindAgainEnabled() const {
    return FindMenuAction(*topic_.menuBar()->subMenu(kCmdSoftKeyMenu), kFindAgain)->isEnabled();
  }
  EdgeListView& list() const { return *static_cast<TopicPage&>(topic_).list(); }

 private:
  FullScreenDialog& topic_;
};

TEST(FindCode, FindOneTakesTheNextMatchAndFindAgainStepsOnAroundTheEnd) {
  ReferenceWorld world;
  world.RunPages<DialingCodesDialog>({[&world](FullScreenDialog& page) {
    FindScript find(page);
    EXPECT_FALSE(find.FindAgainEnabled()) << "grayed at opening";
    ASSERT_EQ(find.list().selectedRow(), 0) << "Bahamas, 1-242";
    EXPECT_EQ(find.Find(world, {"1"}), "") << "no code yet";
    EXPECT_EQ(find.list().selectedRow(), 1) << "Canada, 1";
    EXPECT_TRUE(find.FindAgainEnabled());
    EXPECT_TRUE(find.list().hasFocus());
    EXPECT_EQ(find.FindAgain(), 2) << "Barbados, 1-246";
    EXPECT_EQ(find.FindAgain(), 6) << "United States, 1";
    EXPECT_EQ(find.FindAgain(), 0) << "on from the top";
    EXPECT_TRUE(world.shown.empty());
    page.done(kIdOk);
  }});
}

TEST(FindCode, ACodeNoRowHasIsReportedAndGraysFindAgain) {
  ReferenceWorld world;
  world.RunPages<DialingCodesDialog>({[&world](FullScreenDialog& page) {
    FindScript find(page);
    find.Find(world, {"44"});
    EXPECT_EQ(find.list().selectedRow(), 3);
    EXPECT_EQ(find.FindAgain(), 3) << "the only match stays selected";
    EXPECT_EQ(find.Find(world, {"999"}), "44") << "the box shows the remembered code";
    EXPECT_EQ(world.ShownTexts(), QStringList{"Cannot find IDD code 999."});
    EXPECT_EQ(world.shown.at(0).icon, MessageIcon::Information);
    EXPECT_EQ(find.list().selectedRow(), 3) << "the selection stays";
    EXPECT_FALSE(find.FindAgainEnabled());
    EXPECT_EQ(find.FindAgain(), 3) << "Find Again finds nothing, silently";
    EXPECT_EQ(world.shown.size(), 1u);
    page.done(kIdOk);
  }});
}

// A desktop theme may draw an inactive window's selection and scroll bars apart: here its
// inactive selection is the list's own background. The list under the not-found box keeps its
// look, and its palette is its own again afterwards.
TEST(FindCode, TheListUnderTheMessageBoxKeepsItsHighlightAndScrollBar) {
  const QPalette original = QApplication::palette();
  QPalette theme = original;
  theme.setColor(QPalette::Inactive, QPalette::Highlight, theme.color(QPalette::Base));
  theme.setColor(QPalette::Inactive, QPalette::Button, Qt::darkGreen);
  theme.setColor(QPalette::Inactive, QPalette::Window, Qt::darkGreen);
  QApplication::setPalette(theme);
  ReferenceWorld world;
  SetMessageHook({});
  world.window.stack.resize(360, 150);  // too short for every row: a scroll bar shows
  world.RunPages<DialingCodesDialog>({[&world](FullScreenDialog& page) {
    FindScript find(page);
    find.Find(world, {"44"});
    EdgeListView& list = find.list();
    Pump();
    ASSERT_TRUE(list.verticalScrollBar()->isVisible());
    const QPoint centre = list.visualItemRect(list.topLevelItem(3)).center();
    const QColor highlight = list.viewport()->grab().toImage().pixelColor(centre);
    const QImage bar = list.verticalScrollBar()->grab().toImage();
    bool shown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<MessageDialog*>(QApplication::activeModalWidget());
      if (!box) return;
      poll.stop();
      shown = true;
      Pump();
      EXPECT_FALSE(list.isActiveWindow());
      // Only the focus, now on the box, may tint it a shade.
      const QColor shown = list.viewport()->grab().toImage().pixelColor(centre);
      EXPECT_LE(std::abs(shown.red() - highlight.red()) +
                    std::abs(shown.green() - highlight.green()) +
                    std::abs(shown.blue() - highlight.blue()),
                6)
          << shown.name().toStdString() << " for " << highlight.name().toStdString();
      EXPECT_EQ(list.verticalScrollBar()->grab().toImage(), bar);
      box->accept();
    });
    poll.start(10);
    find.Find(world, {"999"});
    EXPECT_TRUE(shown);
    EXPECT_FALSE(page.window()->testAttribute(Qt::WA_SetPalette));
    page.done(kIdOk);
  }});
  QApplication::setPalette(original);
}

TEST(FindCode, CancelAndMinusOneSearchNothingAndTextWithoutDigitsSearchesZero) {
  ReferenceWorld world;
  world.RunPages<DialingCodesDialog>({[&world](FullScreenDialog& page) {
    FindScript find(page);
    find.Find(world, {"44"});
    EXPECT_EQ(find.Find(world, {"1", true}), "44");
    EXPECT_EQ(find.list().selectedRow(), 3) << "Cancel searches nothing";
    EXPECT_EQ(find.Find(world, {"", false}), "44");
    EXPECT_EQ(find.list().selectedRow(), 3) << "an empty box searches the remembered code again";
    find.Find(world, {"-1"});
    EXPECT_EQ(find.list().selectedRow(), 3) << "-1 searches nothing";
    EXPECT_EQ(find.Find(world, {"abc"}), "44") << "-1 was not remembered";
    EXPECT_EQ(find.list().selectedRow(), 4) << "abc reads 0: the cut Saint Helena line";
    EXPECT_EQ(find.Find(world, {}), "0");
    EXPECT_TRUE(world.shown.empty());
    page.done(kIdOk);
  }});
}

TEST(FindCode, TheFindBoxTakesEightCharactersAndBackDeletesInIt) {
  ReferenceWorld world;
  world.RunPages<DialingCodesDialog>({[&world](FullScreenDialog& page) {
    world.window.stack.setPageStartedHook([](FullScreenDialog& box) {
      auto* edit = box.controlAs<QLineEdit>(1081);
      EXPECT_EQ(edit->maxLength(), 8);
      EXPECT_EQ(box.menuBar()->keyText(0), "Done");
      EXPECT_EQ(box.menuBar()->keyText(1), "Cancel");
      edit->setText("12");
      TapKey(edit, Qt::Key_Backspace);
      Pump();
      EXPECT_TRUE(box.isRunning());
      EXPECT_EQ(edit->text(), "1");
      box.menuBar()->press(0);
    });
    page.sendCommand(kFind);
    EXPECT_EQ(static_cast<TopicPage&>(page).list()->selectedRow(), 1);
    page.done(kIdOk);
  }});
}

TEST(FindCode, TheBoxOpensWithTheRememberedCodeSelectedSoTypingReplacesIt) {
  ReferenceWorld world;
  world.RunPages<DialingCodesDialog>({[&world](FullScreenDialog& page) {
    FindScript find(page);
    find.Find(world, {"44"});
    QString typed;
    world.window.stack.setPageStartedHook([&typed](FullScreenDialog& box) {
      auto* edit = box.controlAs<QLineEdit>(1081);
      Pump();
      testing::TypeText(edit, "1");
      typed = edit->text();
      box.menuBar()->press(1);
    });
    page.sendCommand(kFind);
    world.window.stack.setPageStartedHook({});
    EXPECT_EQ(typed, "1");
    page.done(kIdOk);
  }});
}

TEST(FindCode, AreaCodesSearchOnlyTheCitiesShown) {
  ReferenceWorld world;
  world.RunPages<AreaCodesDialog>({[&world](FullScreenDialog& page) {
    FindScript find(page);
    TapKey(static_cast<TopicPage&>(page).spinner(), Qt::Key_Left);  // Switzerland
    find.Find(world, {"31"});
    EXPECT_EQ(find.list().topLevelItem(find.list().selectedRow())->text(0), "Bern");
    find.Find(world, {"493"});
    EXPECT_EQ(world.ShownTexts(), QStringList{"Cannot find area code 493."}) << "a code of France";
    page.done(kIdOk);
  }});
}

}  // namespace
}  // namespace velmora
