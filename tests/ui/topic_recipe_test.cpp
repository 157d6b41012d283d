#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../cli/cli_run.h"
#include "engine/utf8.h"
#include "references/reference_topics.h"
#include "references/ui/header_tables_page.h"
#include "references_test_support.h"
#include "resources/dialog_templates.h"
#include "resources/references_resources.h"
#include "resources/resource_area.h"
#include "resources/string_table.h"
#include "translation_files.h"

namespace velmora {
namespace {

using testing::SourceTree;
using testing::TranslationFile;

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The generator tools/data_files.py names for `file`, empty when it names none.
std::string GeneratorOf(const std::string& registry, std::string_view file) {
  const std::string key = "\"" + std::string(file) + "\": (\"";
  const std::size_t at = registry.find(key);
  if (at == std::string::npos) return {};
  const std::size_t from = at + key.size();
  return registry.substr(from, registry.find('"', from) - from);
}

// Everything a topic needs besides its number, looked up where the program and the tools find
// it; each missing step as the contributor takes it.
class TopicRecipe {
 public:
  TopicRecipe()
      : translations_(testing::ShippedTranslations()),
        registry_(ReadText(SourceTree() / "tools/data_files.py")),
        listed_(testing_support::Cli({"reference"}).out) {}

  std::vector<std::string> MissingSteps(int topic) {
    missing_.clear();
    const TopicDescription* d = nullptr;
    try {
      d = &TopicDescriptionOf(topic);
    } catch (const std::out_of_range&) {
      Lacks("its description: an entry with .topic = " + std::to_string(topic) +
            " in the descriptions of src/references/reference_topics.cpp");
      return missing_;
    }
    const std::string title = ToUtf8(LoadResourceString(d->title));
    if (title.empty()) {
      Lacks("its title: string " + std::to_string(d->title) +
            " (kStrTopicFirst + its number) in the string table of "
            "src/resources/references_resources.cpp");
    } else {
      Translated(d->title);
    }
    if (!FindDialogTemplate(d->dialogId)) {
      Lacks("its dialog template " + std::to_string(d->dialogId) +
            ": one of the kDlg layouts of src/resources/references_resources.h");
    }
    if (!FindMenuBar(d->menuBar)) {
      Lacks("its menu bar " + std::to_string(d->menuBar) + " in a resource area");
    }
    for (const HeaderTableLayout& table : d->tables) {
      const std::string file(table.file);
      if (HasSpinner(d->layout)) {
        if (LoadResourceString(table.title).empty()) {
          Lacks("the spinner title of " + file + ": string " + std::to_string(table.title) +
                " in the string table of src/resources/references_resources.cpp");
        } else {
          Translated(table.title);
        }
      }
      DataFile(file);
    }
    OwnScreen(*d);
    if (!title.empty() &&
        listed_.find(std::to_string(topic) + "\t" + title + "\n") == std::string::npos) {
      Lacks("its line in `velmora-cli reference`");
    }
    const testing_support::CliRun run = testing_support::Cli(
        {"reference", std::to_string(topic), "--data", testing::TopicFixtures().string()});
    if (run.status != 0 || run.out.empty()) {
      Lacks("something `velmora-cli reference " + std::to_string(topic) +
            "` prints from the fixtures: header tables in its description, or a reader of its "
            "own in kOwnReaders of src/cli/reference_commands.cpp");
    }
    return missing_;
  }

 private:
  void Lacks(std::string step) { missing_.push_back(std::move(step)); }

  // String `id` finished in every shipped language.
  void Translated(int id) {
    const QString english = ToQString(LoadResourceString(id));
    std::string absent, unfinished;
    for (const TranslationFile& file : translations_) {
      const std::string ts = " " + std::filesystem::relative(file.path, SourceTree()).string();
      const auto found = file.translated.find({"Strings", english});
      if (found == file.translated.end()) {
        absent += ts;
      } else if (!found->second) {
        unfinished += ts;
      }
    }
    const std::string text =
        "\"" + english.toStdString() + "\" (string " + std::to_string(id) + ") in";
    if (!absent.empty()) {
      Lacks(text + absent +
            ": run `cmake --build build --target update_translations`, then translate it");
    }
    if (!unfinished.empty()) {
      Lacks("a finished translation of " + text + unfinished +
            ": translate it, then run the update_translations target again");
    }
  }

  // A header-table file: shipped, made by a registered generator, and with a fixture.
  void DataFile(const std::string& file) {
    const std::filesystem::path tree = SourceTree();
    if (!std::filesystem::is_regular_file(tree / "data" / file)) {
      Lacks("data/" + file + ", written by its generator: /usr/bin/python3 tools/make_data.py");
    }
    const std::string generator = GeneratorOf(registry_, file);
    if (generator.empty()) {
      Lacks("a line for " + file + " in tools/data_files.py: its generator and its layout");
    } else if (!std::filesystem::is_regular_file(tree / "tools" / generator)) {
      Lacks("its generator tools/" + generator + ", which tools/data_files.py names for " + file);
    }
    if (!std::filesystem::is_regular_file(testing::TopicFixtures() / file)) {
      Lacks("a small fixture tests/references/fixtures/" + file +
            ", which the page and velmora-cli tests read");
    }
  }

  // A topic with no header tables fills its lists itself, on a dialog of its own.
  void OwnScreen(const TopicDescription& d) {
    if (!d.tables.empty()) return;
    testing::ReferenceWorld world;
    const std::unique_ptr<FullScreenDialog> page = MakeTopicScreen(world.context, d.topic);
    if (dynamic_cast<HeaderTablesPage*>(page.get())) {
      Lacks(
          "a dialog of its own in kOwnDialogs of src/references/ui/topic_screens.cpp (it "
          "names no header tables)");
    }
  }

  std::vector<TranslationFile> translations_;
  std::string registry_;
  std::string listed_;
  std::vector<std::string> missing_;
};

TEST(Recipe, EveryTopicHasAllItNeeds) {
  TopicRecipe recipe;
  ASSERT_FALSE(testing::ShippedTranslations().empty()) << "no translations/velmora_*.ts";
  for (int topic = 0; topic < kTopicCount; ++topic) {
    std::string steps;
    for (const std::string& step : recipe.MissingSteps(topic)) steps += "\n  - " + step;
    const std::string title = ToUtf8(LoadResourceString(kStrTopicFirst + topic));
    EXPECT_TRUE(steps.empty()) << "Reference topic " << topic << " ("
                               << (title.empty() ? "untitled" : title) << ") lacks:" << steps;
  }
}

}  // namespace
}  // namespace velmora
