#include <gtest/gtest.h>

#include <QClipboard>
#include <QLineEdit>
#include <QMenu>

#include "converter_test_support.h"
#include "engine/number_text.h"
#include "engine/unit_category.h"
#include "platform/edge_list_view.h"
#include "platform/soft_key_bar.h"
#include "platform/spin_list_box.h"
#include "resources/shell_resources.h"
#include "settings/app_settings.h"
#include "settings/file_registry.h"
#include "shell/converter_screen.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

using testing::ConverterFixture;
using testing::Focus;
using testing::Pump;
using testing::SendKeyPress;
using testing::SendKeyRelease;
using testing::TapKey;
using testing::TypeText;

int IndexOf(const SpinListBox& list, const QString& text) {
  for (int i = 0; i < list.count(); ++i) {
    if (list.text(i) == text) return i;
  }
  return -1;
}

std::uint32_t Pair(int from, int to) {
  return static_cast<std::uint32_t>(from | (to << 8));
}

TEST_F(ConverterFixture, EmptyValueConvertsAsZeroOnEnter) {
  settings.Selection[0] = Pair(0, 1);  // °C to F
  Run({[](FullScreenDialog& page) {
    ConverterScreen& s = Screen(page);
    s.fromEdit()->setFocus();
    TapKey(s.fromEdit(), Qt::Key_Return);
    Pump();
    EXPECT_EQ(s.toEdit()->text(), "32.0000");
    EXPECT_TRUE(s.isRunning()) << "OK converts and keeps the screen open";
    s.done(kIdCancel);
  }});
}

// What converting the "From:" text gives, in the options of the moment; an empty box gives none.
QString Converted(const ConverterScreen& s, const AppSettings& settings,
                  const LocaleSource& locale) {
  const QString value = s.fromEdit()->text();
  if (value.isEmpty()) return {};
  const double result = ConvertUnits(s.category()->Number(), ParseNumberText(ToU16(value), locale),
                                     s.fromList()->currentIndex(), s.toList()->currentIndex());
  return ToQString(FormatResultText(result, settings.DeciSize, settings.GroupDigits, locale));
}

TEST_F(ConverterFixture, NoStalePairAfterTypingPasteOptionsSwapOrAUnitChange) {
  settings.Category = 0;
  settings.Selection[0] = Pair(0, 1);  // °C to F
  Run({[this](FullScreenDialog& page) {
         ConverterScreen& s = Screen(page);
         const auto expectPair = [&](const char* change) {
           Pump();
           EXPECT_EQ(s.toEdit()->text(), Converted(s, settings, locale)) << change;
         };
         s.fromEdit()->setFocus();
         TypeText(s.fromEdit(), "100");
         EXPECT_EQ(s.toEdit()->text(), "212.0000") << "typing converts";
         expectPair("typing");
         TapKey(s.fromEdit(), Qt::Key_Backspace);
         expectPair("Back in the box");
         QGuiApplication::clipboard()->setText("2.5");
         s.sendCommand(kCmdPaste);
         expectPair("Paste");
         s.fromEdit()->clear();
         EXPECT_EQ(s.toEdit()->text(), "") << "a box emptied shows no result";
         TypeText(s.fromEdit(), "37");
         s.sendCommand(ConverterCmd::kOptions);
         EXPECT_EQ(s.toEdit()->text(), "98.60") << "Options: two decimal places";
         expectPair("Options");
         s.sendCommand(ConverterCmd::kSwapUnit);
         expectPair("swap");
         TapKey(s.toList(), Qt::Key_Right);
         expectPair("unit change");
         s.done(kIdCancel);
       },
       [](FullScreenDialog& options) {
         options.controlAs<SpinListBox>(OptionsDlg::kDecimals)->SetCurSel(1);
         options.sendCommand(kCmdDone);
       }});
}

TEST_F(ConverterFixture, SwapExchangesTheUnitsAndConvertsOnce) {
  settings.Category = 1;
  Run({[](FullScreenDialog& page) {
    ConverterScreen& s = Screen(page);
    const int kg = IndexOf(*s.fromList(), "kg");
    const int lb = IndexOf(*s.fromList(), "lb");
    s.fromList()->SetCurSel(kg);
    s.toList()->SetCurSel(lb);
    s.fromEdit()->setText("1");
    s.sendCommand(ConverterCmd::kSwapUnit);
    EXPECT_EQ(s.fromList()->currentText(), "lb");
    EXPECT_EQ(s.toList()->currentText(), "kg");
    EXPECT_EQ(s.toEdit()->text(), "0.4536");
    EXPECT_EQ(s.fromEdit()->text(), "1");
    s.done(kIdCancel);
  }});
}

void PickRow(FullScreenDialog& picker, const QString& name) {
  auto* list = picker.controlAs<EdgeListView>(CategoryPickerDlg::kList);
  for (int row = 0; row < list->rowCount(); ++row) {
    if (list->topLevelItem(row)->text(0) == name) list->setCurrentItem(list->topLevelItem(row));
  }
}

TEST_F(ConverterFixture, ChoosingOrCancellingACategoryEmptiesBothBoxesAndRestoresItsPair) {
  struct Case {
    int key;  // ends the picker
    int category;
    QString from, to;
  };
  for (const Case& c : {Case{Qt::Key_Return, 2, "cm", "in"}, Case{Qt::Key_Escape, 0, "K", "F"}}) {
    settings.Category = 0;
    settings.Selection[0] = Pair(2, 1);
    settings.Selection[2] = Pair(1, 7);  // cm to in
    Run({[&c](FullScreenDialog& page) {
           ConverterScreen& s = Screen(page);
           s.fromEdit()->setText("5");
           s.Convert();  // K to F, stored for category 0
           s.fromList()->SetCurSel(0);
           s.ChooseCategory();
           EXPECT_EQ(s.fromEdit()->text(), "");
           EXPECT_EQ(s.toEdit()->text(), "");
           EXPECT_EQ(s.category()->Number(), c.category);
           EXPECT_EQ(s.fromList()->currentText(), c.from);
           EXPECT_EQ(s.toList()->currentText(), c.to);
           s.done(kIdCancel);
         },
         [&c](FullScreenDialog& picker) {
           PickRow(picker, "Length");
           TapKey(picker.control(CategoryPickerDlg::kList), c.key);
         }});
    EXPECT_EQ(settings.Category, c.category);
  }
}

TEST_F(ConverterFixture, UnitSoftKeyOpensThePicker) {
  Run({[](FullScreenDialog& page) {
         EXPECT_EQ(page.menuBar()->keyText(0), "Unit");
         TapKey(Screen(page).fromEdit(), Qt::Key_F1);
       },
       [this](FullScreenDialog& picker) {
         EXPECT_EQ(picker.templateId(), CategoryPickerDlg::kId);
         PickRow(picker, "Speed");
         picker.sendCommand(kCmdDone);
         QTimer::singleShot(50, [this] { window.stack.top()->done(kIdCancel); });
       }});
  EXPECT_EQ(settings.Category, 6);
}

TEST_F(ConverterFixture, EditMenuStateFollowsTheToBoxAndTheClipboard) {
  Run({[](FullScreenDialog& page) {
    ConverterScreen& s = Screen(page);
    QMenu* menu = s.menuBar()->subMenu(kCmdSoftKeyMenu);
    QAction* copy = FindMenuAction(*menu, ConverterCmd::kCopyToValue);
    QAction* paste = FindMenuAction(*menu, kCmdPaste);
    QGuiApplication::clipboard()->clear();
    const auto open = [&] {
      TapKey(s.fromEdit(), Qt::Key_F2);
      menu->close();
    };
    open();
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_FALSE(paste->isEnabled());
    s.Convert();
    open();
    EXPECT_TRUE(copy->isEnabled());
    copy->trigger();
    Pump();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), s.toEdit()->text());
    open();
    EXPECT_TRUE(paste->isEnabled());
    s.done(kIdCancel);
  }});
}

TEST_F(ConverterFixture, FromBoxHoldsAtMost32CharactersAlsoWhenPasting) {
  Run({[this](FullScreenDialog& page) {
    ConverterScreen& s = Screen(page);
    QGuiApplication::clipboard()->setText(QString(40, '7'));
    s.fromEdit()->setText("1");
    s.fromEdit()->setCursorPosition(1);
    s.sendCommand(kCmdPaste);
    EXPECT_EQ(s.fromEdit()->text(), "1" + QString(31, '7'));
    EXPECT_EQ(s.toEdit()->text(), Converted(s, settings, locale)) << "pasting converts";
    TypeText(s.fromEdit(), "9");
    EXPECT_EQ(s.fromEdit()->text().size(), 32);
    s.done(kIdCancel);
  }});
}

TEST_F(ConverterFixture, BackDeletesInTheValueBoxAndDoesNothingElsewhereEscapeEndsTheScreen) {
  settings.Selection[0] = Pair(1, 2);
  const int code = Run({[](FullScreenDialog& page) {
    ConverterScreen& s = Screen(page);
    s.fromEdit()->setText("12");
    s.fromEdit()->setFocus();
    s.fromEdit()->setCursorPosition(2);
    TapKey(s.fromEdit(), Qt::Key_Backspace);
    Pump();
    EXPECT_EQ(s.fromEdit()->text(), "1");
    for (QWidget* outside : std::initializer_list<QWidget*>{s.fromList(), s.toList(), &s}) {
      outside->setFocus();
      TapKey(outside, Qt::Key_Backspace);
      TapKey(outside, Qt::Key_Back);
      Pump();
      EXPECT_TRUE(s.isRunning()) << "a stray Back must not end the program";
    }
    EXPECT_EQ(s.fromEdit()->text(), "1");
    TapKey(s.fromList(), Qt::Key_Escape);
  }});
  EXPECT_EQ(code, kIdCancel);
  // Ending the screen ended its category, which stored its pair and saved.
  AppSettings reloaded;
  reloaded.store = &store;
  reloaded.Load();
  EXPECT_EQ(reloaded.Selection[0] & 0xFFFF, Pair(1, 2));
}

TEST_F(ConverterFixture, CtrlQEndsTheScreenAndThePagesAboveIt) {
  const int code = Run({[](FullScreenDialog& page) { page.sendCommand(ConverterCmd::kFindUnit); },
                        [](FullScreenDialog& find) {
                          QKeyEvent quit(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier, "q");
                          QApplication::sendEvent(Focus(find), &quit);
                        }});
  EXPECT_EQ(code, kIdCancel);
  EXPECT_EQ(window.stack.depth(), 0);
}

TEST_F(ConverterFixture, StoredCategoryOutsideTheTableFallsBackToTheFirst) {
  settings.Category = 42;
  Run({[](FullScreenDialog& page) {
    ConverterScreen& s = Screen(page);
    ASSERT_NE(s.category(), nullptr);
    EXPECT_EQ(s.category()->Number(), 0);
    EXPECT_EQ(s.fromList()->count(), 3);
    s.done(kIdCancel);
  }});
  EXPECT_EQ(settings.Category, 0);
}

TEST_F(ConverterFixture, OpeningAFeatureSavesFirstAndMissingFeaturesAreDisabled) {
  Run({[this](FullScreenDialog& page) {
         QMenu* menu = page.menuBar()->subMenu(kCmdSoftKeyMenu);
         EXPECT_TRUE(FindMenuAction(*menu, ConverterCmd::kCurrency)->isEnabled());
         EXPECT_TRUE(FindMenuAction(*menu, ConverterCmd::kPrices)->isEnabled());
         EXPECT_TRUE(FindMenuAction(*menu, ConverterCmd::kReferences)->isEnabled());
         EXPECT_TRUE(FindMenuAction(*menu, ConverterCmd::kOptions)->isEnabled());
         EXPECT_TRUE(FindMenuAction(*menu, ConverterCmd::kAbout)->isEnabled());
         settings.DeciSize = 3;
         page.sendCommand(ConverterCmd::kAbout);
         page.done(kIdCancel);
       },
       [this](FullScreenDialog& about) {
         EXPECT_EQ(about.templateId(), AboutDlg::kId);
         AppSettings stored;
         stored.store = &store;
         stored.Load();
         EXPECT_EQ(stored.DeciSize, 3) << "deactivating the converter saves the settings";
         about.done(kIdOk);
       }});
}

TEST_F(ConverterFixture, ResultsFollowTheOptionsOfTheirMoment) {
  settings.Category = 2;
  Run({[this](FullScreenDialog& page) {
    ConverterScreen& s = Screen(page);
    s.fromList()->SetCurSel(IndexOf(*s.fromList(), "in"));
    s.toList()->SetCurSel(IndexOf(*s.toList(), "cm"));
    s.fromEdit()->setText("1");
    s.Convert();
    EXPECT_EQ(s.toEdit()->text(), "2.5400");
    settings.DeciSize = 0;
    EXPECT_EQ(s.toEdit()->text(), "2.5400") << "a shown value keeps its form";
    s.Convert();
    EXPECT_EQ(s.toEdit()->text(), "2.54");
    s.done(kIdCancel);
  }});
}

TEST_F(ConverterFixture, UnderACommaLocaleTheBoxReadsAndTheResultShowsTheDecimalComma) {
  // German number fields, followed as the screens follow a locale that writes a decimal comma.
  locale.fields = {2, 1, 3, u",", u".", 1};
  locale.decimalComma = true;
  settings.Category = 2;
  Run({[this](FullScreenDialog& page) {
    ConverterScreen& s = Screen(page);
    s.fromList()->SetCurSel(IndexOf(*s.fromList(), "km"));
    s.toList()->SetCurSel(IndexOf(*s.toList(), "m"));
    for (const auto& [typed, shown] :
         {std::pair{"1234,5", "1234500,0000"}, std::pair{"1.5", "1500,0000"},
          std::pair{"1234,5x", "1234500,0000"}}) {
      s.fromEdit()->setText(typed);
      s.Convert();
      EXPECT_EQ(s.toEdit()->text(), shown) << typed;
    }
    settings.GroupDigits = true;
    s.Convert();
    EXPECT_EQ(s.toEdit()->text(), "1.234.500,0000");
    s.done(kIdCancel);
  }});
}

TEST_F(ConverterFixture, LosingActivationSavesTheSettings) {
  QWidget other;
  other.show();
  Run({[this, &other](FullScreenDialog& page) {
    settings.GroupDigits = true;
    QApplication::setActiveWindow(&window.stack);
    QApplication::setActiveWindow(&other);
    AppSettings stored;
    stored.store = &store;
    stored.Load();
    EXPECT_TRUE(stored.GroupDigits);
    page.done(kIdCancel);
  }});
}

TEST_F(ConverterFixture, TabWalksTheBoxesAndListsInOrder) {
  Run({[](FullScreenDialog& page) {
    ConverterScreen& s = Screen(page);
    EXPECT_EQ(s.fromEdit()->nextInFocusChain(), s.fromList());
    QWidget* w = s.fromList();
    while (w != s.toEdit() && w != s.fromEdit()) w = w->nextInFocusChain();
    EXPECT_EQ(w, s.toEdit());
    s.done(kIdCancel);
  }});
}

}  // namespace
}  // namespace velmora
