#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <string>
#include <vector>

#include "currency/ui/currency_box.h"
#include "currency/ui/currency_screen.h"
#include "currency_test_support.h"
#include "every_screen.h"
#include "platform/accessibility.h"
#include "platform/edge_list_view.h"
#include "platform/message_box.h"
#include "platform/soft_key_bar.h"
#include "platform/spin_list_box.h"
#include "resources/calculators_resources.h"
#include "resources/shell_resources.h"
#include "settings/file_registry.h"
#include "shell/about_dialog.h"
#include "shell/category_picker.h"
#include "shell/converter_screen.h"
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
  // Every soft key is a button named by its text.
  static void ExpectSoftKeys(FullScreenDialog& page, const std::vector<QString>& texts) {
    const auto keys = page.menuBar()->findChildren<QPushButton*>();
    ASSERT_EQ(keys.size(), static_cast<qsizetype>(texts.size()));
    for (std::size_t k = 0; k < texts.size(); ++k) {
      const Told told = Tell(keys[static_cast<qsizetype>(k)]);
      EXPECT_EQ(told.role, QAccessible::Button);
      EXPECT_EQ(told.name, texts[k]);
    }
  }
};

TEST_F(Accessibility, ConverterBoxesAndSpinnersAreNamedByTheirLabelsAndResultsAreAnnounced) {
  FileRegistry store{std::filesystem::path{}};
  AppSettings settings;
  settings.store = &store;
  settings.Category = 6;  // Speed
  StackWindow window;
  ScreenContext context = testing::ContextFor(settings, window);
  ConverterScreen screen(context);
  window.Script({[this](FullScreenDialog& page) {
    auto& s = static_cast<ConverterScreen&>(page);
    struct Case {
      QWidget* control;
      QAccessible::Role role;
      const char* name;
    };
    for (const Case& c : {Case{s.fromEdit(), QAccessible::EditableText, "From:"},
                          Case{s.fromList(), QAccessible::SpinBox, "From:"},
                          Case{s.toEdit(), QAccessible::EditableText, "To:"},
                          Case{s.toList(), QAccessible::SpinBox, "To:"}}) {
      const Told told = Tell(c.control);
      EXPECT_EQ(told.role, c.role) << c.name;
      EXPECT_EQ(told.name, c.name);
    }
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(s.toEdit())->state().readOnly);
    ExpectSoftKeys(s, {"Unit", "Menu"});
    EXPECT_EQ(Tell(s.okButton()).role, QAccessible::Button);
    EXPECT_EQ(Tell(&s).name, "Velmora Standard");

    // A spinner's value is the unit it shows, as its value and as its text.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(s.fromList());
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
  }});
  screen.exec(window.stack);
}

TEST_F(Accessibility, OptionsAboutAndThePickerNameEveryControl) {
  AppSettings settings;
  StackWindow window;
  ScreenContext context = testing::ContextFor(settings, window);

  OptionsDialog options(context);
  window.Script({[](FullScreenDialog& page) {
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
  options.exec(window.stack);

  AboutDialog about(context);
  window.Script({[](FullScreenDialog& page) {
    const Told icon = Tell(page.client()->findChildren<QLabel*>().front());
    EXPECT_EQ(icon.role, QAccessible::Graphic);
    EXPECT_EQ(icon.name, "Velmora Standard");
    EXPECT_EQ(Tell(page.control(AboutDlg::kVersion)).name, "3.50.29.1");
    EXPECT_EQ(Tell(page.control(AboutDlg::kVersion)).role, QAccessible::StaticText);
    page.done(kIdCancel);
  }});
  about.exec(window.stack);

  CategoryPicker picker(0);
  window.Script({[](FullScreenDialog& page) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(page.control(kListControl));
    EXPECT_FALSE(list->text(QAccessible::Name).isEmpty());
    ASSERT_NE(list->tableInterface(), nullptr);
    ASSERT_EQ(list->tableInterface()->rowCount(), 19);
    EXPECT_EQ(list->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), "Acceleration");
    EXPECT_EQ(list->tableInterface()->cellAt(18, 0)->text(QAccessible::Name), "Volume");
    ExpectSoftKeys(page, {"Done", "Cancel"});
    page.done(kIdCancel);
  }});
  picker.exec(window.stack);
}

TEST_F(Accessibility, CurrencyBoxAmountAndRowsReadAsWhatTheyShow) {
  testing::CurrencyWorld world;
  world.PutRateFile("rates_20080315.dat");
  std::unique_ptr<CurrencyScreen> screen = CurrencyScreen::Open(world.context);
  ASSERT_TRUE(screen);
  world.window.Script({[](FullScreenDialog& page) {
    auto& s = static_cast<CurrencyScreen&>(page);
    const Told box = Tell(s.currencyBox());
    EXPECT_EQ(box.role, QAccessible::ComboBox);
    EXPECT_EQ(box.name, "From currency:");
    EXPECT_EQ(box.value, "USD");
    EXPECT_EQ(Tell(s.amountBox()).name, "From currency:");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(s.targetList());
    EXPECT_EQ(list->text(QAccessible::Name), "To currencies:");
    s.amountBox()->setText("100");
    s.sendCommand(kIdOk);
    ASSERT_NE(list->tableInterface(), nullptr);
    EXPECT_EQ(list->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), "CAD 1.428571 142.86");
    ExpectSoftKeys(s, {"Done", "Menu"});
    s.done(kIdCancel);
  }});
  screen->exec(world.window.stack);
}

// A unit label at the right of a box ("kg") names nothing, so the next box keeps its own label.
TEST_F(Accessibility, UnitLabelsBesideABoxDoNotNameTheNextOne) {
  const FullScreenDialog page(BmiDlg::kId);
  EXPECT_EQ(Tell(page.control(BmiDlg::kWeight)).name, "Weight:");
  EXPECT_EQ(Tell(page.control(BmiDlg::kHeight)).name, "Height:");
}

TEST_F(Accessibility, MessageBoxesAreAlertsTitledWithTheProgram) {
  StackWindow window;
  MessageDialog box(&window.stack, "Invalid value.", MessageIcon::Warning, MessageButtons::Ok);
  const Told told = Tell(&box);
  EXPECT_EQ(told.role, QAccessible::AlertMessage);
  EXPECT_EQ(told.name, "Velmora Standard");
}

// Each control a page shows is named and has a role of its own.
void ExpectEveryControlNamed(FullScreenDialog& page, const std::string& where) {
  for (QWidget* control : page.client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!control->isVisibleTo(&page)) continue;
    const bool focusable = control->focusPolicy() != Qt::NoFocus;
    const bool label = qobject_cast<QLabel*>(control) != nullptr;
    if (!focusable && !label) continue;
    const Told told = Tell(control);
    EXPECT_FALSE(told.name.isEmpty() && (focusable || told.role == QAccessible::Graphic))
        << where << ": " << Describe(control);
    EXPECT_NE(told.role, QAccessible::Client) << where << ": " << Describe(control);
  }
  for (QPushButton* key : page.menuBar()->findChildren<QPushButton*>()) {
    EXPECT_FALSE(Tell(key).name.isEmpty()) << where;
  }
}

// Every feature screen, and every page a list screen opens from one of its rows.
TEST_F(Accessibility, EveryScreenNamesEveryControlItShows) {
  const int pages = testing::VisitEveryScreen(
      [](FullScreenDialog& page, const std::string& feature, const QString& openingRow) {
        if (openingRow.isEmpty()) {
          ExpectEveryControlNamed(page, feature);
          return;
        }
        ExpectEveryControlNamed(page, feature + " page " + Describe(&page));
        EXPECT_EQ(Tell(&page).name, openingRow) << "a page is named after the row it opened from";
      });
  EXPECT_GE(pages, 20);
}

}  // namespace
}  // namespace velmora
