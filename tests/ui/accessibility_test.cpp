#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <string>
#include <vector>

#include <QMenu>
#include "currency/ui/currency_box.h"
#include "currency/ui/currency_screen.h"
#include "currency_test_support.h"
#include "datafile/folders.h"
#include "every_screen.h"
#include "platform/accessibility.h"
#include "platform/edge_list_view.h"
#include "platform/message_box.h"
#include "platform/screen_scale.h"
#include "platform/soft_key_bar.h"
#include "platform/spin_list_box.h"
#include "resources/calculators_resources.h"
#include "resources/shell_resources.h"
#include "settings/app_settings.h"
#include "settings/file_registry.h"
#include "shell/about_dialog.h"
#include "shell/all_units_page.h"
#include "shell/category_picker.h"
#include "shell/converter_screen.h"
#include "shell/main_frame.h"
#include "shell/options_dialog.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

using testing::Pump;
using testing::StackWindow;
using testing::TapKey;

// What a screen reader is told about one object, through Qt's accessibility interface.
struct Told {
  QAccessible::Role role = QAccessible::NoRole;
  QString name;
  QString value;
};

Told Tell(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  if (!iface) return {};
  return {iface->role(), iface->text(QAccessible::Name), iface->text(QAccessible::Value)};
}

std::string Describe(QObject* object) {
  const Told told = Tell(object);
  return object->metaObject()->className() + std::string(" '") + told.name.toStdString() +
         "' role " + std::to_string(told.role);
}

// Counts the times `widget` starts showing, the moment screen readers speak a notification.
class ShowCounter : public QObject {
 public:
  explicit ShowCounter(QWidget& widget) { widget.installEventFilter(this); }
  int shows = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    shows += event->type() == QEvent::Show;
    return false;
  }
};

class Accessibility : public ::testing::Test {
 protected:
  // Every soft key is a button named by its text and described by the key that presses it.
  static void ExpectSoftKeys(FullScreenDialog& page, const std::vector<QString>& texts) {
    const auto keys = page.menuBar()->findChildren<QPushButton*>();
    ASSERT_EQ(keys.size(), static_cast<qsizetype>(texts.size()));
    for (std::size_t k = 0; k < texts.size(); ++k) {
      QPushButton* key = keys[static_cast<qsizetype>(k)];
      const Told told = Tell(key);
      EXPECT_EQ(told.role, QAccessible::Button);
      EXPECT_EQ(told.name, texts[k]);
      EXPECT_EQ(QAccessible::queryAccessibleInterface(key)->text(QAccessible::Description),
                k == 0 ? "F1" : "F2");
    }
  }
};

TEST_F(Accessibility, ConverterBoxesAndSpinnersAreNamedByTheirLabelsAndResultsAreAnnounced) {
  FileRegistry store{std::filesystem::path{}};
  testing::ScreenWorld world;
  world.settings.store = &store;
  world.settings.Category = 6;  // Speed
  world.RunPages<ConverterScreen>(
      {[this](FullScreenDialog& page) {
         auto& s = static_cast<ConverterScreen&>(page);
         struct Case {
           QWidget* control;
           QAccessible::Role role;
           const char* name;
         };
         for (const Case& c : {Case{s.fromEdit(), QAccessible::EditableText, "From:"},
                               Case{s.fromList(), QAccessible::SpinBox, "From: unit"},
                               Case{s.toEdit(), QAccessible::EditableText, "To:"},
                               Case{s.toList(), QAccessible::SpinBox, "To: unit"},
                               Case{s.categoryTab(), QAccessible::PageTab, "Speed"}}) {
           const Told told = Tell(c.control);
           EXPECT_EQ(told.role, c.role) << c.name;
           EXPECT_EQ(told.name, c.name);
         }
         EXPECT_TRUE(QAccessible::queryAccessibleInterface(s.toEdit())->state().readOnly);
         EXPECT_FALSE(QAccessible::queryAccessibleInterface(s.toEdit())->state().editable);
         // The step buttons are the mouse's: a screen reader meets the spin box alone.
         EXPECT_EQ(QAccessible::queryAccessibleInterface(s.fromList())->childCount(), 0);
         // The tab follows the category; the picker is named after the soft key that opens it.
         s.sendCommand(ConverterCmd::kUnit);
         EXPECT_EQ(Tell(s.categoryTab()).name, "Length");
         EXPECT_EQ(s.categoryTab()->geometry().left(), ScaleX(20));
         ExpectSoftKeys(s, {"Unit", "Menu"});
         EXPECT_EQ(Tell(s.okButton()).role, QAccessible::Button);
         EXPECT_EQ(Tell(&s).name, "Velmora Standard");

         // A spinner's value is the unit it shows, as its value and as its text.
         QAccessibleInterface* list = QAccessible::queryAccessibleInterface(s.fromList());
         // A symbol is also told by its name, from the unit's words.
         s.fromList()->SetCurSel(0);
         EXPECT_EQ(list->text(QAccessible::Description), "millimetres");  // of Length, now
         EXPECT_EQ(list->text(QAccessible::Value), s.fromList()->currentText());
         ASSERT_NE(list->textInterface(), nullptr);
         EXPECT_EQ(list->textInterface()->text(0, list->textInterface()->characterCount()),
                   s.fromList()->currentText());
         s.toList()->setFocus();
         TapKey(s.toList(), Qt::Key_Right);
         EXPECT_EQ(Tell(s.toList()).value, s.toList()->currentText());

         // Each result is announced after its label, while the focus stays where it is.
         auto* announcement = s.findChild<Announcement*>();
         ASSERT_NE(announcement, nullptr);
         EXPECT_EQ(Tell(announcement).role, QAccessible::Notification);
         ShowCounter counter(*announcement);
         s.fromEdit()->setText("100");
         s.fromEdit()->setFocus();
         for (int times = 1; times <= 2; ++times) {
           TapKey(s.fromEdit(), Qt::Key_Return);
           Pump();
           ASSERT_FALSE(s.toEdit()->text().isEmpty());
           EXPECT_EQ(Tell(announcement).name, "To: " + s.toEdit()->text());
           EXPECT_EQ(QApplication::focusWidget(), s.fromEdit());
         }
         EXPECT_EQ(counter.shows, 1) << "the same result again is no news";
         s.done(kIdCancel);
       },
       [](FullScreenDialog& picker) {
         EXPECT_EQ(Tell(&picker).name, "Unit");
         auto* list = picker.controlAs<EdgeListView>(CategoryPickerDlg::kList);
         list->setCurrentItem(list->findItems("Length", Qt::MatchExactly).front());
         picker.sendCommand(kCmdDone);
       }});
}

TEST_F(Accessibility, OptionsAboutAndThePickerNameEveryControl) {
  testing::ScreenWorld world;

  world.RunPages<OptionsDialog>({[](FullScreenDialog& page) {
    const Told grouping = Tell(page.control(OptionsDlg::kGrouping));
    EXPECT_EQ(grouping.role, QAccessible::CheckBox);
    EXPECT_EQ(grouping.name, "Digit grouping");
    const Told decimals = Tell(page.control(OptionsDlg::kDecimals));
    EXPECT_EQ(decimals.role, QAccessible::SpinBox);
    EXPECT_EQ(decimals.name, "Decimal places: (exclude monetary values)");
    EXPECT_EQ(decimals.value, "4");
    ExpectSoftKeys(page, {"Done"});
    page.done(kIdCancel);
  }});

  world.RunPages<AboutDialog>({[](FullScreenDialog& page) {
    const Told icon = Tell(page.client()->findChildren<QLabel*>().front());
    EXPECT_EQ(icon.role, QAccessible::Graphic);
    EXPECT_EQ(icon.name, "Velmora Standard");
    EXPECT_EQ(Tell(page.control(AboutDlg::kVersion)).name, "3.50.29.1");
    EXPECT_EQ(Tell(page.control(AboutDlg::kVersion)).role, QAccessible::StaticText);
    page.done(kIdCancel);
  }});

  CategoryPicker picker(0);
  world.window.Script({[](FullScreenDialog& page) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(page.control(kListControl));
    EXPECT_FALSE(list->text(QAccessible::Name).isEmpty());
    ASSERT_NE(list->tableInterface(), nullptr);
    ASSERT_EQ(list->tableInterface()->rowCount(), 19);
    EXPECT_EQ(list->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), "Acceleration");
    EXPECT_EQ(list->tableInterface()->cellAt(18, 0)->text(QAccessible::Name), "Volume");
    ExpectSoftKeys(page, {"Done", "Cancel"});
    page.done(kIdCancel);
  }});
  picker.exec(world.window.stack);
}

TEST_F(Accessibility, AllUnitsRowsReadTheValueWithItsUnit) {
  testing::ScreenWorld world;
  AllUnitsPage page({{u"12.0000", u"km"}, {u"7.4565", u"mi"}}, 0);
  world.window.Script({[](FullScreenDialog& shown) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(shown.control(kListControl));
    ASSERT_NE(list->tableInterface(), nullptr);
    EXPECT_EQ(list->tableInterface()->cellAt(1, 0)->text(QAccessible::Name), "7.4565 mi");
    shown.done(kIdCancel);
  }});
  page.exec(world.window.stack);
}

TEST_F(Accessibility, CurrencyBoxAmountAndRowsReadAsWhatTheyShow) {
  testing::CurrencyWorld world;
  world.PutRateFile("rates_20080315.dat");
  world.RunPages<CurrencyScreen>(
      {[](FullScreenDialog& page) {
         auto& s = static_cast<CurrencyScreen&>(page);
         const Told box = Tell(s.currencyBox());
         EXPECT_EQ(box.role, QAccessible::ComboBox);
         EXPECT_EQ(box.name, "From currency:");
         EXPECT_EQ(box.value, "USD");
         EXPECT_EQ(Tell(s.amountBox()).name, "Amount");
         QAccessibleInterface* list = QAccessible::queryAccessibleInterface(s.targetList());
         EXPECT_EQ(list->text(QAccessible::Name), "To currencies:");
         s.amountBox()->setText("100");
         s.sendCommand(kIdOk);
         ASSERT_NE(list->tableInterface(), nullptr);
         EXPECT_EQ(list->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
                   "Canadian Dollar, rate 1.428571, 142.86");
         ExpectSoftKeys(s, {"Done", "Menu"});
         // The currency list is named after the control it chooses for.
         s.currencyBox()->setFocus();
         TapKey(s.currencyBox(), Qt::Key_Return);
         s.targetList()->setFocus();
         s.sendCommand(kIdOk);
         s.done(kIdCancel);
       },
       [](FullScreenDialog& picker) {
         EXPECT_EQ(Tell(&picker).name, "From currency:");
         picker.done(kIdCancel);
       },
       [](FullScreenDialog& picker) {
         EXPECT_EQ(Tell(&picker).name, "To currencies:");
         picker.done(kIdCancel);
       }});
}

// A unit label at the right of a box ("kg") names nothing, so the next box keeps its own label.
TEST_F(Accessibility, UnitLabelsBesideABoxDoNotNameTheNextOne) {
  const FullScreenDialog page(BmiDlg::kId);
  EXPECT_EQ(Tell(page.control(BmiDlg::kWeight)).name, "Weight:");
  EXPECT_EQ(Tell(page.control(BmiDlg::kHeight)).name, "Height:");
}

// A calculator's unused fields turn read-only and back: what readers are told and what the eye
// sees follow each change.
TEST_F(Accessibility, ABoxThatTurnsReadOnlyIsToldAndDrawnSo) {
  const FullScreenDialog page(BmiDlg::kId);
  auto* edit = page.controlAs<QLineEdit>(BmiDlg::kWeight);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(edit);
  const QColor base = edit->palette().color(QPalette::Base);
  for (const bool readOnly : {true, false, true}) {
    edit->setReadOnly(readOnly);
    EXPECT_EQ(iface->state().readOnly, readOnly);
    EXPECT_EQ(iface->state().editable, !readOnly);
    EXPECT_EQ(iface->editableTextInterface() == nullptr, readOnly);
    EXPECT_EQ(edit->palette().color(QPalette::Base),
              readOnly ? page.palette().color(QPalette::Window) : base);
  }
  edit->setText("72.5");
  edit->setSelection(1, 2);
  QAccessibleTextInterface* text = iface->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(0, text->characterCount()), "72.5");
  int start = 0;
  int end = 0;
  text->selection(0, &start, &end);
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 3);
  EXPECT_EQ(iface->text(QAccessible::Value), "72.5");
}

// The window is a frame named after the program, as window lists and screen readers expect.
TEST_F(Accessibility, TheWindowIsAFrameNamedAfterTheProgram) {
  AppSettings settings;
  FileRegistry store{std::filesystem::path{}};
  settings.store = &store;
  const testing::TestLocale locale;
  MainFrame frame(settings, locale, Folders{});
  const Told told = Tell(&frame);
  EXPECT_EQ(told.role, QAccessible::Window);
  EXPECT_EQ(told.name, "Velmora Standard");
}

TEST_F(Accessibility, MessageBoxesAreAlertsTitledWithTheProgram) {
  StackWindow window;
  MessageDialog box(&window.stack, "Invalid value.", MessageIcon::Warning, MessageButtons::Ok);
  const Told told = Tell(&box);
  EXPECT_EQ(told.role, QAccessible::AlertMessage);
  EXPECT_EQ(told.name, "Velmora Standard");
  // The icon tells the kind of message.
  const Told icon = Tell(box.findChildren<QLabel*>().front());
  EXPECT_EQ(icon.role, QAccessible::Graphic);
  EXPECT_EQ(icon.name, "Warning");
}

// Roles of what a user works with or reads: each needs a name of its own.
bool IsControlRole(QAccessible::Role role) {
  switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::SpinBox:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTab:
    case QAccessible::Graphic:
      return true;
    default:
      return false;
  }
}

// Every shown object under `iface` that is a control or takes the focus has a name, and no two
// share one (the rows of lists, tables and trees are theirs and read as their texts).
void ExpectNamedTree(QAccessibleInterface* iface, const std::string& where, QStringList& names) {
  for (int c = 0; c < iface->childCount(); ++c) {
    QAccessibleInterface* child = iface->child(c);
    if (!child || child->state().invisible) continue;
    const QString describe = child->object() ? child->object()->metaObject()->className() : "?";
    const QString name = child->text(QAccessible::Name);
    if (IsControlRole(child->role()) || child->state().focusable) {
      EXPECT_FALSE(name.isEmpty())
          << where << ": an unnamed " << describe.toStdString() << " of role " << child->role();
      EXPECT_FALSE(!name.isEmpty() && names.contains(name))
          << where << ": two controls named " << name.toStdString();
      names << name;
    }
    const QAccessible::Role role = child->role();
    if (role != QAccessible::List && role != QAccessible::Table && role != QAccessible::Tree) {
      ExpectNamedTree(child, where, names);
    }
  }
}

// Each control a page shows is named, once, for what it is: a role of its own, a name, no box
// and list under one name, and a read-only box read and drawn as read-only only.
void ExpectEveryControlNamed(FullScreenDialog& page, const std::string& where) {
  QStringList boxNames;
  QStringList listNames;
  for (QWidget* control : page.client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!control->isVisibleTo(&page)) continue;
    const bool focusable = control->focusPolicy() != Qt::NoFocus;
    const bool label = qobject_cast<QLabel*>(control) != nullptr;
    if (!focusable && !label) continue;
    const Told told = Tell(control);
    EXPECT_FALSE(told.name.isEmpty() && (focusable || told.role == QAccessible::Graphic))
        << where << ": " << Describe(control);
    EXPECT_NE(told.role, QAccessible::Client) << where << ": " << Describe(control);
    if (told.role == QAccessible::EditableText) boxNames << told.name;
    if (told.role == QAccessible::SpinBox) listNames << told.name;
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
      const QAccessible::State state = QAccessible::queryAccessibleInterface(edit)->state();
      EXPECT_EQ(state.readOnly, edit->isReadOnly()) << where << ": " << Describe(control);
      EXPECT_NE(state.editable, edit->isReadOnly()) << where << ": " << Describe(control);
      const QColor window = page.palette().color(QPalette::Window);
      const QColor base = edit->palette().color(QPalette::Base);
      EXPECT_EQ(base == window, edit->isReadOnly())
          << where << ": " << Describe(control) << " drawn on " << base.name().toStdString();
    }
  }
  for (const QString& name : listNames) {
    EXPECT_FALSE(boxNames.contains(name))
        << where << ": a box and a list named " << name.toStdString();
  }
  QStringList names;
  ExpectNamedTree(QAccessible::queryAccessibleInterface(&page), where, names);
  for (QPushButton* key : page.menuBar()->findChildren<QPushButton*>()) {
    EXPECT_FALSE(Tell(key).name.isEmpty()) << where;
    EXPECT_FALSE(
        QAccessible::queryAccessibleInterface(key)->text(QAccessible::Description).isEmpty())
        << where << ": a soft key that does not say its key";
  }
}

// Every screen, opened from the converter's menu as the user opens it, and every page a list
// screen opens from one of its rows (the reference topics, a product to compare), with the data
// the program ships. A page is named after the menu item or the row it was opened from, not
// after its caption, which is mostly the program's title.
TEST_F(Accessibility, EveryScreenNamesEveryControlItShows) {
  testing::CurrencyWorld world;
  world.PutRateFile("rates_20080315.dat");
  world.context.folders.data = VELMORA_BUILD_DIR;
  ConverterScreen converter(world.context);
  int pages = 0;
  QString expectedName;
  std::string where;
  world.window.stack.setPageStartedHook([&](FullScreenDialog& page) {
    ++pages;
    if (&page == &converter) {
      ExpectEveryControlNamed(page, "converter");
      EXPECT_EQ(Tell(&page).role, QAccessible::Dialog);
      const QMenu& menu = *page.menuBar()->subMenu(kCmdSoftKeyMenu);
      std::vector<int> commands{ConverterCmd::kUnit, ConverterCmd::kFindUnit,
                                ConverterCmd::kAllUnits};
      for (const FeatureEntry& feature : Features()) commands.push_back(feature.command);
      for (const int command : commands) {
        const QAction* item = FindMenuAction(menu, command);
        expectedName = item ? item->text().section(u'\t', 0, 0) : page.menuBar()->keyText(0);
        where = expectedName.toStdString();
        page.sendCommand(command);
      }
      page.done(kIdCancel);
      return;
    }
    const std::string here =
        where + (Tell(&page).name == expectedName ? "" : " / " + Describe(&page));
    ExpectEveryControlNamed(page, here);
    EXPECT_EQ(Tell(&page).role, QAccessible::Dialog) << here;
    // A row without a text of its own (a product) opens a page that names itself.
    if (expectedName.isEmpty()) {
      EXPECT_NE(Tell(&page).name, page.caption()) << here;
    } else {
      EXPECT_EQ(Tell(&page).name, expectedName) << here;
    }
    // A list page opens each of its rows, another list with the focus its first.
    auto* list = page.controlAs<EdgeListView>(kListControl);
    if (list && list->hasFocus() && world.window.stack.depth() == 2) {
      const int rows = qobject_cast<ListPage*>(&page) ? list->rowCount() : 1;
      for (int row = 0; row < rows; ++row) {
        SelectListItem(*list, row);
        expectedName = list->topLevelItem(row)->text(0);
        page.sendCommand(kIdOk);
      }
    }
    page.done(kIdCancel);
  });
  converter.exec(world.window.stack);
  world.window.stack.setPageStartedHook({});
  EXPECT_GE(pages, 30);
}

}  // namespace
}  // namespace velmora
