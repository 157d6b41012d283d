#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <map>
#include <string>

#include "converter_test_support.h"
#include "currency_test_support.h"
#include "every_screen.h"
#include "platform/edge_list_view.h"
#include "platform/message_box.h"
#include "platform/program_translation.h"
#include "platform/soft_key_bar.h"
#include "platform/spin_list_box.h"
#include "resources/frame_numbers.h"
#include "resources/shell_resources.h"
#include "resources/string_table.h"
#include "resources/text_translation.h"
#include "shell/category_picker.h"
#include "shell/converter_screen.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

using testing::StackWindow;

const Folders kBuildData{.data = VELMORA_BUILD_DIR, .documents = {}};

// The translations the build compiled, as the program finds them among its data files.
TEST(ProgramTranslation, TheFirstShippedLanguageOfTheUserWins) {
  struct Case {
    QStringList languages;
    QString chosen;
    std::u16string done;
  };
  const std::vector<Case> cases = {
      {{"de-DE", "en-US"}, "de", u"Fertig"},
      {{"fr-CA"}, "fr", u"Terminé"},
      {{"es"}, "es", u"Listo"},
      {{"pt-BR", "es-MX", "de"}, "es", u"Listo"},
      {{"en-GB", "de"}, "", u"Done"},
      {{"C"}, "", u"Done"},
      {{}, "", u"Done"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.languages.join(u' ').toStdString());
    {
      const ProgramTranslation translation(c.languages, kBuildData);
      EXPECT_EQ(translation.language(), c.chosen);
      EXPECT_EQ(LoadResourceString(kStrDone), c.done);
    }
    EXPECT_EQ(LoadResourceString(kStrDone), u"Done") << "the English is back once it ends";
  }
}

TEST(ProgramTranslation, WithoutItsFileTheProgramStaysEnglish) {
  const ProgramTranslation translation({"de"}, Folders{.data = "/nonexistent", .documents = {}});
  EXPECT_TRUE(translation.language().isEmpty());
  EXPECT_EQ(LoadResourceString(kStrDone), u"Done");
}

TEST(ProgramTranslation, QtsOwnButtonsSpeakTheLanguageToo) {
  const ProgramTranslation translation({"de"}, kBuildData);
  const MessageDialog box(nullptr, "Text", MessageIcon::Warning, MessageButtons::OkCancel);
  const auto* buttons = box.findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().remove(u'&'), "Abbrechen");
  EXPECT_EQ(box.windowTitle(), "Velmora Standard");
}

// The actions of `menu` and its submenus, by their texts.
void CollectActions(const QMenu& menu, QStringList& texts) {
  for (QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    texts.append(action->text());
    if (QMenu* sub = action->menu()) CollectActions(*sub, texts);
  }
}

struct ConverterInGerman : testing::ConverterFixture {
  ProgramTranslation translation{{"de-DE"}, kBuildData};
};

TEST_F(ConverterInGerman, ShowsGermanSoftKeysMenusUnitsAndCategories) {
  settings.Category = 6;  // Speed
  Run({[](FullScreenDialog& page) {
         auto& s = static_cast<ConverterScreen&>(page);
         EXPECT_EQ(s.menuBar()->keyText(0), "Einheit");
         EXPECT_EQ(s.menuBar()->keyText(1), "Menü");
         QStringList menu;
         CollectActions(*s.menuBar()->subMenu(kCmdSoftKeyMenu), menu);
         for (const char* item : {"Einheiten tauschen", "Umrechnen", "Zahlensysteme",
                                  "Berechnungen", "Trinkgeldrechner", "Bearbeiten",
                                  "Ergebnis kopieren", "Einfügen", "Optionen", "Info"}) {
           EXPECT_TRUE(menu.contains(item)) << item;
         }
         bool knot = false;
         for (int i = 0; i < s.fromList()->count(); ++i) {
           knot = knot || s.fromList()->text(i) == "Knoten";
         }
         EXPECT_TRUE(knot) << "a unit name that is a word";
         EXPECT_EQ(s.fromList()->text(0), "m/s") << "a symbol stays";
         s.sendCommand(ConverterCmd::kUnit);
       },
       [this](FullScreenDialog& page) {
         auto& picker = static_cast<CategoryPicker&>(page);
         EXPECT_EQ(picker.menuBar()->keyText(0), "Fertig");
         EXPECT_EQ(picker.menuBar()->keyText(1), "Abbrechen");
         const QTreeWidget& list = *picker.list();
         ASSERT_EQ(list.topLevelItemCount(), 19);
         EXPECT_EQ(list.topLevelItem(0)->text(0), "Astronomie");
         EXPECT_EQ(list.currentItem()->text(0), "Geschwindigkeit");
         picker.done(kIdCancel);
         QTimer::singleShot(0, [this] { window.stack.top()->done(kIdCancel); });
       }});
}

TEST(CategoryPicker, SortsTheShownNamesWithAccentedLettersAmongTheirBaseLetters) {
  const ProgramTranslation translation({"fr"}, kBuildData);
  StackWindow window;
  CategoryPicker picker(0);
  window.Script({[](FullScreenDialog& page) {
    const QTreeWidget& list = *static_cast<CategoryPicker&>(page).list();
    QStringList names;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
      names.append(list.topLevelItem(row)->text(0));
    }
    const qsizetype energy = names.indexOf("Énergie");
    ASSERT_GT(energy, 0);
    EXPECT_EQ(names[energy - 1], "Densité");
    EXPECT_EQ(names[energy + 1], "Force");
    page.done(kIdCancel);
  }});
  picker.exec(window.stack);
}

// Every text marked, to find the ones that pass the translation by.
class MarkingTranslator : public TextTranslator {
 public:
  std::u16string_view Translate(TextGroup, std::u16string_view english,
                                std::string_view) const override {
    return marked_
        .try_emplace(std::u16string(english), u"\u00AB" + std::u16string(english) + u"\u00BB")
        .first->second;
  }

 private:
  mutable std::map<std::u16string, std::u16string> marked_;
};

bool HasLetter(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Marked, or a text with nothing to translate.
void ExpectMarked(const QString& text, const std::string& where) {
  if (!HasLetter(text)) return;
  EXPECT_TRUE(text.startsWith(u'\u00AB') && text.contains(u'\u00BB'))
      << where << ": " << text.toStdString();
}

void ExpectEveryTextTranslated(FullScreenDialog& page, const std::string& where) {
  ExpectMarked(page.caption(), where + " caption");
  for (QWidget* control : page.client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!control->isVisibleTo(&page)) continue;
    if (auto* label = qobject_cast<QLabel*>(control)) ExpectMarked(label->text(), where);
    if (auto* box = qobject_cast<QCheckBox*>(control)) ExpectMarked(box->text(), where);
  }
  for (int key = 0; key < page.menuBar()->keyCount(); ++key) {
    ExpectMarked(page.menuBar()->keyText(key), where + " soft key");
  }
  for (QMenu* menu : page.menuBar()->findChildren<QMenu*>()) {
    QStringList items;
    CollectActions(*menu, items);
    for (const QString& item : items) ExpectMarked(item, where + " menu");
  }
}

// The converter, every feature screen and every page a list screen opens from one of its rows.
TEST(Translation, EveryScreenShowsItsTextsThroughTheTranslation) {
  const MarkingTranslator marking;
  InstallTextTranslator(&marking);
  int pages = 0;
  {
    testing::CurrencyWorld world;
    world.RunPages<ConverterScreen>({[&](FullScreenDialog& page) {
      ++pages;
      ExpectEveryTextTranslated(page, "converter");
      auto& s = static_cast<ConverterScreen&>(page);
      for (SpinListBox* units : {s.fromList(), s.toList()}) {
        for (int i = 0; i < units->count(); ++i) ExpectMarked(units->text(i), "unit list");
      }
      page.done(kIdCancel);
    }});
  }
  pages += testing::VisitEveryScreen(
      [](FullScreenDialog& page, const std::string& feature, const QString& openingRow) {
        ExpectEveryTextTranslated(page, openingRow.isEmpty() ? feature : feature + " page");
      });
  InstallTextTranslator(nullptr);
  EXPECT_GE(pages, 20);
}

}  // namespace
}  // namespace velmora
