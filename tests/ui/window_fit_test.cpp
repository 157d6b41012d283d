#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <string>

#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "platform/soft_key_bar.h"
#include "resources/currency_resources.h"
#include "resources/shell_resources.h"
#include "resources/string_table.h"
#include "shell/features.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

using testing::Pump;
using testing::StackWindow;

// A phone-sized window away from the screen's corner, so that window and screen edges differ.
struct PlacedWindow : StackWindow {
  PlacedWindow() {
    stack.resize(360, 560);
    stack.move(100, 20);
    Pump();
  }
  QRect area() const { return {stack.mapToGlobal(QPoint(0, 0)), stack.size()}; }
};

QRect GlobalRect(const QWidget& widget) {
  return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

TEST(MessageBoxes, WrapToTheWindowAndSitCentredOverIt) {
  struct Case {
    std::u16string text;
    MessageButtons buttons;
    int key;
    int answer;
  };
  const std::vector<Case> cases = {
      {std::u16string(LoadResourceString(kStrDownloadAsk)), MessageButtons::OkCancel,
       Qt::Key_Escape, kIdCancel},
      {std::u16string(LoadResourceString(kStrRateFileUnreadable)), MessageButtons::Ok,
       Qt::Key_Return, kIdOk},
      {u"Invalid value.", MessageButtons::Ok, Qt::Key_Return, kIdOk},
  };
  for (const Case& c : cases) {
    PlacedWindow window;
    const std::string name = ToQString(c.text).toStdString();
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<MessageDialog*>(QApplication::activeModalWidget());
      if (!box || seen) return;
      seen = true;
      const QRect placed = box->geometry();
      const QRect area = window.area();
      EXPECT_TRUE(area.contains(box->frameGeometry())) << name;
      EXPECT_LE(std::abs(placed.center().x() - area.center().x()), 1) << name;
      EXPECT_LE(std::abs(placed.center().y() - area.center().y()), 1) << name;
      EXPECT_EQ(box->windowTitle(), "Velmora Standard");
      EXPECT_EQ(box->textLabel()->text(), ToQString(c.text));
      EXPECT_GE(box->textLabel()->height(),
                box->textLabel()->heightForWidth(box->textLabel()->width()))
          << "the wrapped text is cut off: " << name;
      testing::TapKey(box, c.key);
    });
    poll.start(10);
    EXPECT_EQ(ShowMessage(&window.stack, c.text, MessageIcon::Warning, c.buttons), c.answer)
        << name;
    EXPECT_TRUE(seen) << name;
  }
}

// A short text stays on one line in a window that has room for it; a long one still wraps inside
// the window, which it never passes.
TEST(MessageBoxes, ShortTextsKeepToOneLine) {
  struct Case {
    std::u16string text;
    bool oneLine;
  };
  const std::vector<Case> cases = {
      {u"Invalid value.", true},
      {u"Volt: 20.0000", true},
      {u"The number is too large.", true},
      {std::u16string(LoadResourceString(kStrDownloadAsk)), false},
  };
  for (const Case& c : cases) {
    PlacedWindow window;
    MessageDialog box(&window.stack, ToQString(c.text), MessageIcon::Information,
                      MessageButtons::Ok);
    box.show();
    Pump();
    const std::string name = ToQString(c.text).left(40).toStdString();
    const QLabel& label = *box.textLabel();
    // The label may be taller than its text, beside the icon: the lines are what the text needs.
    const int needed =
        label.wordWrap() ? label.heightForWidth(label.width()) : label.sizeHint().height();
    const int lines = needed / label.fontMetrics().lineSpacing();
    EXPECT_EQ(lines == 1, c.oneLine) << name << ": " << lines << " lines";
    EXPECT_LE(box.frameGeometry().width(), window.area().width()) << name;
    EXPECT_GE(label.height(), label.heightForWidth(label.width())) << name << " is cut off";
  }
}

// A page with the menu bar it is given, and the calculators in "Calculations" as the converter
// gives them.
class MenuPage : public FullScreenDialog {
 public:
  explicit MenuPage(int menuBar) : FullScreenDialog(ConverterDlg::kId), menuBar_(menuBar) {}

  std::span<const MenuItem> pageMenuItems(int popup) const override {
    return popup == ConverterCmd::kCalculations ? CalculationItems() : std::span<const MenuItem>();
  }

 protected:
  void initDialog() override {
    createMenuBar(menuBar_);
    FullScreenDialog::initDialog();
  }

 private:
  int menuBar_;
};

// Opens the "Menu" soft key's pop-up, then each of its submenus in turn; every one must lie
// inside the window.
void ExpectMenusInside(int menuBar, const std::vector<QString>& submenus) {
  PlacedWindow window;
  MenuPage page(menuBar);
  window.Script({[&](FullScreenDialog& p) {
    QMenu* menu = p.menuBar()->subMenu(kCmdSoftKeyMenu);
    ASSERT_NE(menu, nullptr);
    p.menuBar()->press(1);
    Pump();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_TRUE(window.area().contains(GlobalRect(*menu))) << "the menu passes the window";
    for (const QString& title : submenus) {
      QAction* item = nullptr;
      for (QAction* action : menu->actions()) {
        if (action->text() == title) item = action;
      }
      ASSERT_TRUE(item && item->menu()) << title.toStdString();
      menu->setActiveAction(item);
      Pump();
      ASSERT_TRUE(item->menu()->isVisible()) << title.toStdString();
      EXPECT_TRUE(window.area().contains(GlobalRect(*item->menu())))
          << title.toStdString() << " passes the window";
      EXPECT_FALSE(
          GlobalRect(*item->menu())
              .intersects(menu->actionGeometry(item).translated(menu->mapToGlobal(QPoint(0, 0)))))
          << title.toStdString() << " covers its own item";
    }
    menu->close();
    p.done(kIdOk);
  }});
  page.exec(window.stack);
}

TEST(PopupMenus, TheConverterMenuAndItsSubmenusOpenInsideTheWindow) {
  ExpectMenusInside(ConverterDlg::kMenuBar, {"Convert", "Calculations", "Edit"});
}

TEST(PopupMenus, TheCurrencyEditMenuOpensInsideTheWindow) {
  ExpectMenusInside(CurrencyDlg::kMenuBar, {"Edit"});
}

}  // namespace
}  // namespace velmora
