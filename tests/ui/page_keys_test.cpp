#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "every_screen.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

struct Key {
  int key;
  Qt::KeyboardModifiers modifiers;
  const char* name;
};

// Outside every box of `page` (Back deletes in a box), as the user reaches it with Tab.
void Press(FullScreenDialog& page, const Key& key) {
  if (IsEditFocused()) QApplication::focusWidget()->clearFocus();
  QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers);
  QApplication::sendEvent(&page, &press);
  QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers);
  QApplication::sendEvent(&page, &release);
  testing::Pump();
}

// A page that ends lets none of its rows open, so the rows' pages get a walk of their own.
int WalkPressing(const Key& key, bool rowPages) {
  int ended = 0;
  testing::VisitEveryScreen(
      [&](FullScreenDialog& page, const std::string& feature, const QString& openingRow) {
        if (openingRow.isEmpty() == rowPages) return;
        Press(page, key);
        EXPECT_FALSE(page.isRunning())
            << key.name << " on " << feature << " " << openingRow.toStdString();
        ++ended;
      });
  return ended;
}

TEST(PageKeys, BackEscapeAndCtrlQCloseEveryFeaturePageAndTheRowPages) {
  for (const Key& key : {Key{Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
                         Key{Qt::Key_Escape, Qt::NoModifier, "Escape"},
                         Key{Qt::Key_Q, Qt::ControlModifier, "Ctrl+Q"}}) {
    EXPECT_GE(WalkPressing(key, false), 10) << key.name;
    EXPECT_GE(WalkPressing(key, true), 10) << key.name;
  }
}

}  // namespace
}  // namespace velmora
