#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>
#include <vector>

#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/soft_key_bar.h"
#include "platform/spin_list_box.h"
#include "platform/wrapping_edit.h"
#include "resources/dialog_templates.h"
#include "resources/shell_resources.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

using testing::Focus;
using testing::Pump;
using testing::SendKeyPress;
using testing::SendKeyRelease;
using testing::StackWindow;
using testing::TapKey;

// The converter template has an edit (102) and a spin list (103): enough for the key rules.
class ProbePage : public FullScreenDialog {
 public:
  explicit ProbePage(int templateId = ConverterDlg::kId) : FullScreenDialog(templateId) {}
  std::vector<int> messages;
  std::vector<int> popups;

 protected:
  void message(int id) override { messages.push_back(id); }
  void initMenuPopup(QMenu&) override { popups.push_back(1); }
};

// Each kind of edit box the screens use: a one-line edit, a read-only one (Back does nothing
// there), and the wrapping edit, which passes the key release it ignores on to its parents.
TEST(FrameKeys, BackDeletesInEveryKindOfEditAndLeavesThePageOpen) {
  struct Case {
    const char* kind;
    std::function<QWidget*(FullScreenDialog&)> make;
    std::function<QString(QWidget*)> text;
    QString expected;
  };
  const auto lineText = [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); };
  const auto lineEdit = [](int id) {
    return [id](FullScreenDialog& p) -> QWidget* {
      auto* edit = p.controlAs<QLineEdit>(id);
      edit->setText("123");
      return edit;
    };
  };
  const std::vector<Case> cases = {
      {"line edit", lineEdit(ConverterDlg::kFromEdit), lineText, "1"},
      {"read-only line edit", lineEdit(ConverterDlg::kToEdit), lineText, "123"},
      {"wrapping edit",
       [](FullScreenDialog& p) {
         auto* edit = new WrappingEdit(p.client());
         edit->setPlainText("123");
         edit->show();
         return edit;
       },
       [](QWidget* w) { return static_cast<WrappingEdit*>(w)->text(); }, "1"},
  };
  for (const Case& c : cases) {
    StackWindow window;
    ProbePage page;
    window.Script({[&c](FullScreenDialog& p) {
      QWidget* edit = c.make(p);
      edit->setFocus();
      Pump();
      if (auto* wrapping = qobject_cast<WrappingEdit*>(edit)) {
        wrapping->moveCursor(QTextCursor::End);
      }
      TapKey(edit, Qt::Key_Backspace);
      TapKey(edit, Qt::Key_Back);
      Pump();
      EXPECT_TRUE(p.isRunning()) << c.kind;
      EXPECT_EQ(c.text(edit), c.expected) << c.kind;
      p.done(77);
    }});
    EXPECT_EQ(page.exec(window.stack), 77) << c.kind;
  }
}

TEST(FrameKeys, BackOutsideAnEditEndsWithCancelOnRelease) {
  for (int key : {Qt::Key_Backspace, Qt::Key_Back}) {
    StackWindow window;
    ProbePage page;
    window.Script({[key](FullScreenDialog& p) {
      QWidget* list = p.control(ConverterDlg::kFromList);
      list->setFocus();
      SendKeyPress(list, key);
      Pump();
      EXPECT_TRUE(p.isRunning()) << "the press alone must not end the page";
      SendKeyRelease(list, key);
    }});
    EXPECT_EQ(page.exec(window.stack), kIdCancel);
  }
}

TEST(FrameKeys, EscapeCancelsEnterConfirmsFunctionKeysPressSoftKeys) {
  struct Case {
    int key;
    int code;
  };
  for (const Case c : {Case{Qt::Key_Escape, kIdCancel}, Case{Qt::Key_Return, kIdOk},
                       Case{Qt::Key_Enter, kIdOk}, Case{Qt::Key_F1, kIdOk}}) {
    StackWindow window;
    ProbePage page;
    window.Script({[&c](FullScreenDialog& p) {
      p.controlAs<QLineEdit>(ConverterDlg::kFromEdit)->setFocus();
      TapKey(Focus(p), c.key);
    }});
    EXPECT_EQ(page.exec(window.stack), c.code) << c.key;
  }
}

TEST(FrameDialog, OkButtonEndsAPageWithoutItsOwnOkHandling) {
  StackWindow window;
  ProbePage page(AboutDlg::kId);
  window.Script({[](FullScreenDialog& p) {
    EXPECT_EQ(p.caption(), "About");
    p.okButton()->click();
  }});
  EXPECT_EQ(page.exec(window.stack), kIdOk);
}

TEST(FrameDialog, PageWithoutOwnMenuBarShowsDoneOnly) {
  StackWindow window;
  ProbePage page(AboutDlg::kId);
  window.Script({[](FullScreenDialog& p) {
    ASSERT_NE(p.menuBar(), nullptr);
    EXPECT_EQ(p.menuBar()->resourceId(), kMenuBarDone);
    ASSERT_EQ(p.menuBar()->keyCount(), 1);
    EXPECT_EQ(p.menuBar()->keyText(0), "Done");
    p.menuBar()->press(0);
  }});
  EXPECT_EQ(page.exec(window.stack), kIdOk);
}

TEST(FrameDialog, CancelSoftKeyAndCommandsMapToTheirCodes) {
  struct Case {
    int command;
    int code;
  };
  for (const Case c : {Case{kCmdDone, kIdOk}, Case{kCmdCancel, kIdCancel}, Case{kIdOk, kIdOk},
                       Case{kIdCancel, kIdCancel}}) {
    StackWindow window;
    ProbePage page;
    window.Script({[&c](FullScreenDialog& p) { p.sendCommand(c.command); }});
    EXPECT_EQ(page.exec(window.stack), c.code);
  }
}

TEST(FrameDialog, PagesStackAtMostFourDeepAndUncoverInTurn) {
  StackWindow window;
  std::vector<std::unique_ptr<ProbePage>> pages;
  for (int i = 0; i < 5; ++i) pages.push_back(std::make_unique<ProbePage>());
  int fifth = 0;
  const auto openNext = [&](std::size_t next) {
    return [&, next](FullScreenDialog& p) {
      EXPECT_EQ(window.stack.top(), &p);
      EXPECT_EQ(window.stack.currentWidget(), &p);
      if (next < 4) {
        EXPECT_EQ(pages[next]->exec(window.stack), kIdCancel);
        EXPECT_EQ(window.stack.currentWidget(), &p);
      } else {
        fifth = pages[4]->exec(window.stack);
      }
      p.done(kIdCancel);
    };
  };
  window.Script({openNext(1), openNext(2), openNext(3), openNext(4)});
  EXPECT_EQ(pages[0]->exec(window.stack), kIdCancel);
  EXPECT_EQ(fifth, -1);
  EXPECT_EQ(window.stack.depth(), 0);
}

TEST(FrameDialog, CancelAllUnwindsNestedPages) {
  StackWindow window;
  ProbePage lower;
  ProbePage upper;
  int upperCode = 0;
  window.Script({[&](FullScreenDialog&) { upperCode = upper.exec(window.stack); },
                 [&](FullScreenDialog&) { window.stack.cancelAll(); }});
  EXPECT_EQ(lower.exec(window.stack), kIdCancel);
  EXPECT_EQ(upperCode, kIdCancel);
}

TEST(FrameDialog, CommandsQueuedToAPageBelowTheTopAreDropped) {
  StackWindow window;
  ProbePage lower;
  ProbePage upper;
  window.Script({[&](FullScreenDialog&) {
                   EXPECT_EQ(upper.exec(window.stack), kIdCancel);
                   Pump();
                   EXPECT_TRUE(lower.isRunning()) << "the command given under the top page ran";
                   lower.done(kIdOk);
                 },
                 [&](FullScreenDialog&) {
                   lower.postCommand(kIdCancel);
                   Pump();
                   upper.postCommand(kIdCancel);
                 }});
  EXPECT_EQ(lower.exec(window.stack), kIdOk);
}

TEST(FrameDialog, ControlsComeFromTheTemplateInDialogUnits) {
  ProbePage page;
  const QRect edit = page.control(ConverterDlg::kFromEdit)->geometry();
  EXPECT_EQ(edit, page.dialogUnitsToPixels(QRect(2, 32, 113, 12)));
  EXPECT_GT(edit.width(), edit.height());
  EXPECT_FALSE(page.control(ConverterDlg::kFromLabel)->isVisibleTo(&page))
      << "the template hides the From: label";
  EXPECT_TRUE(page.controlAs<QLineEdit>(ConverterDlg::kToEdit)->isReadOnly());
  EXPECT_EQ(page.control(kSpinnerIdOffset), nullptr);
}

TEST(FrameDialog, UnnumberedLabelsGetTheBoldFont) {
  StackWindow window;
  ProbePage page(OptionsDlg::kId);
  window.Script({[](FullScreenDialog& p) {
    int bold = 0;
    for (QLabel* label : p.client()->findChildren<QLabel*>()) bold += label->font().bold();
    EXPECT_EQ(bold, 2);
    EXPECT_FALSE(p.control(OptionsDlg::kGrouping)->font().bold());
    p.done(kIdOk);
  }});
  page.exec(window.stack);
}

TEST(FrameMenuBar, PopupSoftKeyBuildsItsMenuAndInitialisesItBeforeShowing) {
  StackWindow window;
  ProbePage page;
  window.Script({[&page](FullScreenDialog& p) {
    p.createMenuBar(ConverterDlg::kMenuBar);
    SoftKeyBar* bar = p.menuBar();
    EXPECT_EQ(bar->keyText(0), "Unit");
    EXPECT_EQ(bar->keyCommand(0), ConverterCmd::kUnit);
    EXPECT_EQ(bar->keyText(1), "Menu");
    QMenu* menu = bar->subMenu(kCmdSoftKeyMenu);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(FindMenuAction(*menu, kCmdPaste), nullptr);
    EXPECT_EQ(FindMenuAction(*menu, kCmdPaste)->text(), "Paste");
    EXPECT_EQ(menu->actions().value(6)->text(), "Edit");
    TapKey(p.control(ConverterDlg::kFromEdit), Qt::Key_F2);
    EXPECT_EQ(page.popups.size(), 1u);
    EXPECT_TRUE(menu->isVisible());
    menu->close();
    p.done(kIdOk);
  }});
  page.exec(window.stack);
}

TEST(FrameMenuBar, MenuActionsReachTheCommandHandler) {
  struct CommandPage : ProbePage {
    std::vector<int> commands;
    void command(int id) override {
      commands.push_back(id);
      if (id == ConverterCmd::kSwapUnit) done(5);
    }
  };
  StackWindow window;
  CommandPage page;
  window.Script({[](FullScreenDialog& p) {
    p.createMenuBar(ConverterDlg::kMenuBar);
    FindMenuAction(*p.menuBar()->subMenu(kCmdSoftKeyMenu), ConverterCmd::kSwapUnit)->trigger();
  }});
  EXPECT_EQ(page.exec(window.stack), 5);
  EXPECT_EQ(page.commands, std::vector<int>{ConverterCmd::kSwapUnit});
}

TEST(EdgeListView, PostsAtItsEdgesOnly) {
  struct Case {
    int selected;
    int key;
    std::vector<int> posted;
  };
  const std::vector<Case> cases = {
      {2, Qt::Key_Down, {kMsgListBelowLast}},
      {0, Qt::Key_Up, {kMsgListAboveFirst}},
      {1, Qt::Key_Down, {}},
      {1, Qt::Key_Up, {}},
      {-1, Qt::Key_Up, {kMsgListAboveFirst}},
  };
  for (const Case& c : cases) {
    StackWindow window;
    ProbePage page(CategoryPickerDlg::kId);
    window.Script({[&c, &page](FullScreenDialog& p) {
      auto* list = p.controlAs<EdgeListView>(CategoryPickerDlg::kList);
      list->setColumnCount(1);
      for (auto text : {u"a", u"b", u"c"}) InsertListItem(*list, text);
      if (c.selected >= 0) SelectListItem(*list, c.selected);
      list->setFocus();
      TapKey(list, c.key);
      Pump();
      EXPECT_EQ(page.messages, c.posted) << "row " << c.selected << " key " << c.key;
      p.done(kIdOk);
    }});
    page.exec(window.stack);
  }
}

TEST(SpinList, StepsWithArrowsAndWrapsOnlyWithASpinner) {
  ProbePage page;
  auto* list = page.controlAs<SpinListBox>(ConverterDlg::kFromList);
  FillListBox(*list, std::vector<std::u16string_view>{u"a", u"b", u"c"}, 2);
  int changes = 0;
  QObject::connect(list, &SpinListBox::selectionChanged, [&] { ++changes; });
  TapKey(list, Qt::Key_Right);
  EXPECT_EQ(list->currentIndex(), 2) << "a plain list stops at its end";
  AttachSpinner(page, ConverterDlg::kFromList);
  ASSERT_NE(page.control(ConverterDlg::kFromList + kSpinnerIdOffset), nullptr);
  TapKey(list, Qt::Key_Right);
  EXPECT_EQ(list->currentText(), "a");
  TapKey(list, Qt::Key_Left);
  TapKey(list, Qt::Key_Up);
  EXPECT_EQ(list->currentText(), "b");
  EXPECT_EQ(changes, 3);
  list->SetCurSel(7);
  EXPECT_EQ(list->currentIndex(), -1);
  EXPECT_EQ(changes, 3) << "SetCurSel is not a user change";
}

TEST(SpinList, HomeEndAndWheelNotchesChooseAsTheUserDoes) {
  ProbePage page;
  auto* list = page.controlAs<SpinListBox>(ConverterDlg::kFromList);
  FillListBox(*list, std::vector<std::u16string_view>{u"a", u"b", u"c", u"d"}, 1);
  AttachSpinner(page, ConverterDlg::kFromList);
  std::vector<int> changes;
  QObject::connect(list, &SpinListBox::selectionChanged,
                   [&](int index) { changes.push_back(index); });
  const auto wheel = [list](int delta) {
    const QPointF at = list->rect().center();
    QWheelEvent event(at, list->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &event);
  };
  TapKey(list, Qt::Key_End);
  TapKey(list, Qt::Key_End);
  TapKey(list, Qt::Key_Home);
  wheel(-120);  // a notch down: the next string
  wheel(-60);   // half notches, as a touchpad sends them, step once per whole notch
  wheel(-60);
  wheel(240);  // two notches up
  EXPECT_EQ(changes, (std::vector<int>{3, 0, 1, 2, 1, 0}));
}

TEST(ListHelpers, FillFromStringsAndItemData) {
  SpinListBox box;
  FillListBoxFromStrings(box, 100, 5);
  ASSERT_EQ(box.count(), 5);
  EXPECT_EQ(box.text(0), "(Unlimited)");
  EXPECT_EQ(box.text(4), "8");
  SpinListBox gap;
  FillListBoxFromStrings(gap, 103, 3);  // 105 does not exist: repeats "8"
  EXPECT_EQ(gap.text(2), "8");

  EdgeListView list;
  list.setColumnCount(1);
  list.setSortingEnabled(true);
  list.sortByColumn(0, Qt::AscendingOrder);
  const int c = InsertListItem(list, u"c");
  SetListItemData(list, c, 3);
  const int a = InsertListItem(list, u"a");
  SetListItemData(list, a, 1);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(ListItemData(list, 1), 3u);
  EXPECT_EQ(ListItemData(list, 9), 0u);
}

}  // namespace
}  // namespace velmora
