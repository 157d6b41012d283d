// The recipes' steps for every registered entry: each failure names the entry and the step it
// lacks, so that a contributor who adds one learns what is left to do. Organised by registry;
// what the entries are held against (the shipped translations, the manual page, the usage)
// comes first.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "../cli/cli_run.h"
#include "calculators/calculator_list.h"
#include "cli/calculator_commands.h"
#include "engine/utf8.h"
#include "platform/full_screen_dialog.h"
#include "references/reference_topics.h"
#include "references/ui/header_tables_page.h"
#include "references_test_support.h"
#include "resources/references_resources.h"
#include "resources/resource_area.h"
#include "resources/resource_numbers.h"
#include "resources/shell_resources.h"
#include "resources/text_translation.h"
#include "shell/features.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

const std::filesystem::path kSource =
    (std::filesystem::path(VELMORA_FIXTURES) / "../../..").lexically_normal();

// One failure per missing step, each naming the entry.
class Lacks {
 public:
  explicit Lacks(std::string entry) : entry_(std::move(entry)) {}
  void operator()(const std::string& step) const { ADD_FAILURE() << entry_ << ": " << step; }

 private:
  std::string entry_;
};

// A text the program translates, as the text catalogue (tools/text_catalogue.cpp) lists it.
struct RecipeText {
  TextGroup group;
  std::u16string_view english;
  std::string place;  // empty, or the dialog that tells it apart
};

// Texts without a letter are not translated (the catalogue's rule).
bool HasLetter(std::u16string_view text) {
  return std::any_of(text.begin(), text.end(), [](char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
  });
}

// The finished translations of a translations/velmora_LANG.ts, by context, source and
// disambiguation, as tools/update_translations.py reads them.
struct ShippedLanguage {
  std::string file;  // "translations/velmora_de.ts"
  std::set<std::tuple<std::string, std::string, std::string>> finished;
};

ShippedLanguage ReadTranslations(const QFileInfo& ts) {
  ShippedLanguage language{"translations/" + ts.fileName().toStdString(), {}};
  QFile file(ts.filePath());
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << language.file;
  QXmlStreamReader xml(&file);
  std::string context, source, comment;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QStringView name = xml.name();
    if (name == u"message") {
      source.clear();
      comment.clear();
    } else if (name == u"name") {
      context = xml.readElementText().toStdString();
    } else if (name == u"source") {
      source = xml.readElementText().toStdString();
    } else if (name == u"comment") {
      comment = xml.readElementText().toStdString();
    } else if (name == u"translation") {
      // "unfinished", "obsolete" or "vanished" when it is not a translation in use.
      const bool finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
      if (!xml.readElementText().isEmpty() && finished) {
        language.finished.emplace(context, source, comment);
      }
    }
  }
  EXPECT_FALSE(xml.hasError()) << language.file << ": " << xml.errorString().toStdString();
  return language;
}

const std::vector<ShippedLanguage>& ShippedLanguages() {
  static const std::vector<ShippedLanguage> languages = [] {
    std::vector<ShippedLanguage> all;
    const QDir folder(QString::fromStdString((kSource / "translations").string()));
    for (const QFileInfo& ts : folder.entryInfoList({"velmora_*.ts"}, QDir::Files, QDir::Name)) {
      all.push_back(ReadTranslations(ts));
    }
    EXPECT_FALSE(all.empty()) << "no translations/velmora_*.ts";
    return all;
  }();
  return languages;
}

void ExpectTranslated(const std::vector<RecipeText>& texts, const Lacks& lacks) {
  for (const ShippedLanguage& language : ShippedLanguages()) {
    for (const RecipeText& text : texts) {
      if (!HasLetter(text.english)) continue;
      const std::string group(TextGroupName(text.group));
      const std::string english = ToUtf8(text.english);
      if (!language.finished.contains({group, english, text.place})) {
        lacks("'" + english + "' (" + group + (text.place.empty() ? "" : ", " + text.place) +
              ") is missing or unfinished in " + language.file +
              ": run `cmake --build build --target update_translations`, then translate it "
              "there");
      }
    }
  }
}

// The roff arguments of a macro line: words, or text in double quotes.
std::vector<std::string> MacroArguments(const std::string& line) {
  std::vector<std::string> words;
  std::size_t at = line.find(' ');
  while (at != std::string::npos && at < line.size()) {
    at = line.find_first_not_of(' ', at);
    if (at == std::string::npos) break;
    const bool quoted = line[at] == '"';
    const std::size_t end = line.find(quoted ? '"' : ' ', at + 1);
    words.push_back(
        line.substr(at + quoted, end == std::string::npos ? std::string::npos : end - at - quoted));
    at = end == std::string::npos ? end : end + 1;
  }
  return words;
}

// data/man/velmora-cli.1: the commands its SYNOPSIS shows (".B velmora-cli circle") and those a
// paragraph of its COMMANDS section is about (the bold words of the line after ".TP":
// ".B windchill", ".BI days \" FROM TO\"", ".BR circle \", \" area").
struct ManualPage {
  std::set<std::string> synopsis;
  std::set<std::string> sections;
};

const ManualPage& CliManualPage() {
  static const ManualPage page = [] {
    ManualPage read;
    std::ifstream file(kSource / "data/man/velmora-cli.1");
    EXPECT_TRUE(file) << "no data/man/velmora-cli.1";
    const std::string synopsisLine = ".B velmora-cli ";
    std::string section;
    bool tag = false;
    for (std::string line; std::getline(file, line);) {
      if (line.starts_with(".SH ")) section = line.substr(4);
      if (section == "SYNOPSIS" && line.starts_with(synopsisLine)) {
        read.synopsis.insert(line.substr(synopsisLine.size()));
      }
      if (section == "COMMANDS" && tag) {
        const std::vector<std::string> words = MacroArguments(line);
        const bool alternating = line.starts_with(".BI ") || line.starts_with(".BR ");
        for (std::size_t w = 0; w < words.size(); w += alternating ? 2 : 1) {
          read.sections.insert(words[w]);
        }
      }
      tag = line == ".TP";
    }
    return read;
  }();
  return page;
}

void ExpectInTheManualPage(std::string_view command, const Lacks& lacks) {
  const std::string word(command);
  if (!CliManualPage().synopsis.contains(word)) {
    lacks("data/man/velmora-cli.1 lacks the line '.B velmora-cli " + word +
          "' (and its arguments) in its SYNOPSIS");
  }
  if (!CliManualPage().sections.contains(word)) {
    lacks("data/man/velmora-cli.1 has no paragraph on '" + word +
          "' under COMMANDS ('.TP', then '.B " + word + "' or '.BI " + word +
          " \" ARGS\"' and what it does)");
  }
}

// velmora-cli's usage, as it prints it without arguments.
const std::string& CliUsage() {
  static const std::string usage = testing_support::Cli({}).err;
  return usage;
}

// Every command of the converter's menu resource, pop-ups' numbers included.
void CollectCommands(const MenuItem& popup, std::multiset<int>& commands) {
  for (const MenuItem& item : popup.items) {
    if (item.command != 0) commands.insert(item.command);
    CollectCommands(item, commands);
  }
}

// ---- Calculators: kCalculators (src/calculators/calculator_list.h) ----

// Every control the definition names, and what it is.
std::vector<std::pair<int, std::string>> CalculatorControls(const CalculatorDefinition& c) {
  std::vector<std::pair<int, std::string>> controls;
  if (c.kinds.id != 0) controls.emplace_back(c.kinds.id, "its list of kinds");
  for (const CalculatorField& field : c.fields) controls.emplace_back(field.id, "a field");
  for (const CalculatorList& list : c.lists) controls.emplace_back(list.id, "a list");
  for (const CalculatorDate& date : c.dates) controls.emplace_back(date.id, "a date");
  for (const int id : c.alsoWidened) controls.emplace_back(id, "a widened control");
  for (const CalculatorPair& pair : c.pairs) controls.emplace_back(pair.companion, "a companion");
  for (const CalculatorKindLabel& label : c.kindLabels) controls.emplace_back(label.id, "a label");
  return controls;
}

// The lists whose items are strings, and the strings.
std::vector<const CalculatorList*> StringLists(const CalculatorDefinition& c) {
  std::vector<const CalculatorList*> lists;
  if (c.kinds.count > 0 && c.kinds.items.empty()) lists.push_back(&c.kinds);
  for (const CalculatorList& list : c.lists) {
    if (list.items.empty()) lists.push_back(&list);
  }
  return lists;
}

// What the calculator shows: its menu item, its dialog, its lists' strings and items.
std::vector<RecipeText> CalculatorTexts(const CalculatorDefinition& c) {
  std::vector<RecipeText> texts = {{TextGroup::Menus, c.menuText, {}}};
  if (const DialogTemplate* dialog = FindDialogTemplate(c.dialogId)) {
    texts.push_back({TextGroup::Dialogs, dialog->caption, {}});
    for (const ControlTemplate& control : dialog->controls) {
      texts.push_back({TextGroup::Dialogs, control.text, DialogPlace(dialog->id)});
    }
  }
  for (const CalculatorList* list : StringLists(c)) {
    for (int s = 0; s < list->count; ++s) {
      texts.push_back({TextGroup::Strings, LoadResourceString(list->firstString + s), {}});
    }
  }
  const auto items = [&texts](const CalculatorList& list) {
    for (const std::u16string_view item : list.items) texts.push_back({TextGroup::Units, item, {}});
  };
  items(c.kinds);
  for (const CalculatorList& list : c.lists) items(list);
  for (const CalculatorKindLabel& label : c.kindLabels) {
    for (const std::u16string_view text : label.texts) {
      texts.push_back({TextGroup::Units, text, {}});
    }
  }
  return texts;
}

// Its template (src/resources/calculators_resources.cpp) with every control it names, and the
// strings of its lists.
void ExpectCalculatorResources(const CalculatorDefinition& c, const Lacks& lacks) {
  const std::string dialog = "dialog " + std::to_string(c.dialogId);
  const DialogTemplate* found = FindDialogTemplate(c.dialogId);
  if (!found) {
    lacks(dialog +
          " has no template: add its controls and an entry in kDialogs of "
          "src/resources/calculators_resources.cpp (its numbers in "
          "calculators_resources.h, new ones from resources/resource_numbers.h)");
  } else {
    for (const auto& [id, what] : CalculatorControls(c)) {
      const bool there = std::any_of(found->controls.begin(), found->controls.end(),
                                     [id](const ControlTemplate& t) { return t.id == id; });
      if (!there) {
        lacks(dialog + "'s template lacks control " + std::to_string(id) + " (" + what +
              ") in src/resources/calculators_resources.cpp");
      }
    }
  }
  for (const CalculatorList* list : StringLists(c)) {
    for (int s = list->firstString; s < list->firstString + list->count; ++s) {
      if (LoadResourceString(s).empty()) {
        lacks("string " + std::to_string(s) +
              " of its lists is in no string table: add it to kStrings of "
              "src/resources/calculators_resources.cpp");
      }
    }
  }
}

// Its item in the converter's "Calculations" pop-up: a command of its own that opens its screen.
void ExpectCalculatorMenuItem(const CalculatorDefinition& c, const std::multiset<int>& taken,
                              const Lacks& lacks) {
  if (c.menuCommand == 0 || c.menuText.empty()) {
    lacks(
        "it has no menu item: give its definition .menuCommand and .menuText, declared as "
        "kCommand and kMenuText of its dialog in src/resources/calculators_resources.h");
    return;
  }
  const std::string command = "menu command " + std::to_string(c.menuCommand);
  if (taken.count(c.menuCommand) > 1) {
    lacks(command +
          " is another item's of the converter's menu: take kFirstFreeCommand of "
          "src/resources/resource_numbers.h");
  }
  if (c.menuCommand >= kFirstFreeCommand) {
    lacks(command +
          " is not below kFirstFreeCommand: raise it in "
          "src/resources/resource_numbers.h");
  }
  testing::ScreenWorld world;
  const FeatureEntry* feature = FindFeature(c.menuCommand);
  const std::unique_ptr<FullScreenDialog> screen = feature ? feature->make(world.context) : nullptr;
  if (!screen || screen->templateId() != c.dialogId) {
    lacks(command + " does not open dialog " + std::to_string(c.dialogId) +
          ": a calculator with a dialog of its own names it in kOwnDialogs of "
          "src/calculators/ui/calculator_screens.cpp");
  }
}

void ExpectCalculatorUsage(const CalculatorDefinition& c, const Lacks& lacks) {
  const std::string line = "velmora-cli " + std::string(c.command) + ' ' + CalculatorUsage(c);
  if (CliUsage().find(line + '\n') == std::string::npos) {
    lacks("velmora-cli's usage lacks '" + line + "'");
  }
  // velmora-cli's --help explains every option from these.
  for (const CalculatorField& field : c.fields) {
    if (!field.option.empty() && field.help.empty()) {
      lacks("its field " + std::string(field.option) + " has no .help for velmora-cli --help");
    }
  }
  for (const CalculatorList& list : c.lists) {
    if (!list.flag.empty() && list.flagHelp.empty()) {
      lacks("its list's flag " + std::string(list.flag) +
            " has no .flagHelp for velmora-cli --help");
    }
  }
}

TEST(Recipe, EveryCalculatorHasAllItNeeds) {
  std::multiset<int> taken;
  if (const MenuResource* menu = FindMenu(ConverterDlg::kMenu)) {
    for (const MenuItem& popup : menu->popups) CollectCommands(popup, taken);
  }
  for (const CalculatorDefinition* calculator : kCalculators) taken.insert(calculator->menuCommand);
  for (const CalculatorDefinition* calculator : kCalculators) {
    const Lacks lacks("calculator '" + std::string(calculator->command) + "'");
    ExpectCalculatorResources(*calculator, lacks);
    ExpectCalculatorMenuItem(*calculator, taken, lacks);
    ExpectTranslated(CalculatorTexts(*calculator), lacks);
    ExpectInTheManualPage(calculator->command, lacks);
    ExpectCalculatorUsage(*calculator, lacks);
  }
}

// ---- Reference topics: the descriptions of src/references/reference_topics.cpp ----

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The generator tools/data_files.py names for `file`, empty when it names none.
std::string GeneratorOf(std::string_view file) {
  static const std::string registry = ReadText(kSource / "tools/data_files.py");
  const std::string key = "\"" + std::string(file) + "\": (\"";
  const std::size_t at = registry.find(key);
  if (at == std::string::npos) return {};
  const std::size_t from = at + key.size();
  return registry.substr(from, registry.find('"', from) - from);
}

// String `id` of the references' table, translated in every shipped language.
void ExpectTopicString(int id, const std::string& what, const Lacks& lacks) {
  const std::u16string_view text = LoadResourceString(id);
  if (text.empty()) {
    lacks(what + ": string " + std::to_string(id) +
          " in the string table of src/resources/references_resources.cpp");
    return;
  }
  ExpectTranslated({{TextGroup::Strings, text, {}}}, lacks);
}

// A header-table file: shipped, made by a registered generator, and with a fixture. Whether the
// fixture is there.
bool ExpectTopicDataFile(const std::string& file, const Lacks& lacks) {
  if (!std::filesystem::is_regular_file(kSource / "data" / file)) {
    lacks("data/" + file + ", written by its generator: /usr/bin/python3 tools/make_data.py");
  }
  const std::string generator = GeneratorOf(file);
  if (generator.empty()) {
    lacks("a line for " + file + " in tools/data_files.py: its generator and its layout");
  } else if (!std::filesystem::is_regular_file(kSource / "tools" / generator)) {
    lacks("its generator tools/" + generator + ", which tools/data_files.py names for " + file);
  }
  if (!std::filesystem::is_regular_file(testing::TopicFixtures() / file)) {
    lacks("a small fixture tests/references/fixtures/" + file +
          ", which the page and velmora-cli tests read");
    return false;
  }
  return true;
}

// A topic with no header tables fills its lists itself, on a dialog of its own.
void ExpectTopicScreen(const TopicDescription& d, const Lacks& lacks) {
  if (!d.tables.empty()) return;
  testing::ReferenceWorld world;
  const std::unique_ptr<FullScreenDialog> page = MakeTopicScreen(world.context, d.topic);
  if (dynamic_cast<HeaderTablesPage*>(page.get())) {
    lacks(
        "a dialog of its own in kOwnDialogs of src/references/ui/topic_screens.cpp (it names no "
        "header tables)");
  }
}

// Listed by `velmora-cli reference`, and something printed for it from the fixtures (once they
// are all there).
void ExpectTopicOutput(const TopicDescription& d, bool fixtures, const Lacks& lacks) {
  static const std::string listed = testing_support::Cli({"reference"}).out;
  const std::string number = std::to_string(d.topic);
  const std::string title = ToUtf8(LoadResourceString(d.title));
  if (!title.empty() && listed.find(number + "\t" + title + "\n") == std::string::npos) {
    lacks("its line in `velmora-cli reference`");
  }
  if (!fixtures) return;
  const testing_support::CliRun run =
      testing_support::Cli({"reference", number, "--data", testing::TopicFixtures().string()});
  if (run.status != 0 || run.out.empty()) {
    lacks("something `velmora-cli reference " + number +
          "` prints from the fixtures: header tables in its description, or a reader of its own "
          "in kOwnReaders of src/cli/reference_commands.cpp");
  }
}

TEST(Recipe, EveryTopicHasAllItNeeds) {
  for (int topic = 0; topic < kTopicCount; ++topic) {
    const Lacks lacks("reference topic " + std::to_string(topic));
    const TopicDescription* d = nullptr;
    try {
      d = &TopicDescriptionOf(topic);
    } catch (const std::out_of_range&) {
      lacks("its description: an entry with .topic = " + std::to_string(topic) +
            " in the descriptions of src/references/reference_topics.cpp");
      continue;
    }
    ExpectTopicString(d->title, "its title (kStrTopicFirst + its number)", lacks);
    if (!FindDialogTemplate(d->dialogId)) {
      lacks("its dialog template " + std::to_string(d->dialogId) +
            ": one of the kDlg layouts of src/resources/references_resources.h");
    }
    if (!FindMenuBar(d->menuBar)) {
      lacks("its menu bar " + std::to_string(d->menuBar) + " in a resource area");
    }
    bool fixtures = true;
    for (const HeaderTableLayout& table : d->tables) {
      const std::string file(table.file);
      if (HasSpinner(d->layout)) {
        ExpectTopicString(table.title, "the spinner title of " + file, lacks);
      }
      fixtures = ExpectTopicDataFile(file, lacks) && fixtures;
    }
    ExpectTopicScreen(*d, lacks);
    ExpectTopicOutput(*d, fixtures, lacks);
  }
}

}  // namespace
}  // namespace velmora
