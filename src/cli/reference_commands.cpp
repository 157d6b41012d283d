#include "cli/reference_commands.h"

#include <ostream>
#include <string>
#include <vector>

#include "datafile/folders.h"
#include "engine/utf8.h"
#include "references/area_codes.h"
#include "references/care_labels.h"
#include "references/clothing_sizes.h"
#include "references/cooking_units.h"
#include "references/country_codes.h"
#include "references/dialing_codes.h"
#include "references/display_standards.h"
#include "references/emergency_numbers.h"
#include "references/large_numbers.h"
#include "references/reference_topics.h"
#include "references/sales_tax.h"
#include "references/table_rows.h"
#include "references/tv_dvd.h"
#include "references/voltages_sockets.h"
#include "references/wire_gauges.h"
#include "resources/references_resources.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

using Texts = std::vector<std::u16string>;

// A cell on one line: tab, backslash and line breaks written as escapes.
std::string Escaped(std::u16string_view cell) {
  std::string text;
  for (const char c : ToUtf8(cell)) {
    switch (c) {
      case '\t':
        text += "\\t";
        break;
      case '\\':
        text += "\\\\";
        break;
      case '\n':
        text += "\\n";
        break;
      case '\r':
        text += "\\r";
        break;
      default:
        text += c;
    }
  }
  return text;
}

void WriteRow(std::ostream& out, const Texts& cells) {
  for (std::size_t c = 0; c < cells.size(); ++c) out << (c ? "\t" : "") << Escaped(cells[c]);
  out << '\n';
}

void WriteTable(std::ostream& out, const TableRows& table, bool header) {
  if (header && !table.titles.empty()) WriteRow(out, table.titles);
  for (const Texts& row : table.rows) WriteRow(out, row);
}

void WriteTree(std::ostream& out, const std::vector<EmergencyItem>& items, int depth) {
  for (const EmergencyItem& item : items) {
    out << std::string(static_cast<std::size_t>(2 * depth), ' ') << Escaped(item.text) << '\n';
    WriteTree(out, item.children, depth + 1);
  }
}

// The header tables a topic shows, one per spinner entry; none for the other topics.
std::span<const HeaderTableLayout> HeaderTablesOf(int topic) {
  switch (topic) {
    case kTopicSalesTax:
      return SalesTaxTables();
    case kTopicTvDvd:
      return TvDvdTables();
    case kTopicCookingUnits:
      return CookingTables();
    case kTopicLargeNumbers:
      return {&LargeNumbersTable(), 1};
    case kTopicDisplayStandards:
      return {&DisplayStandardsTable(), 1};
    case kTopicWireGauges:
      return {&WireGaugesTable(), 1};
    default:
      return {};
  }
}

std::optional<CareLabelSet> CareLabelsIn(const Folders& folders) {
  return ReadCareLabels(folders.DataFile(kCareLabelsFile), LoadResourceString(kStrAllLabels));
}

std::u16string NumberText(int number) {
  const std::string digits = std::to_string(number);
  return {digits.begin(), digits.end()};
}

// A picture row: its pictures' numbers, 0 for none, and its text.
void AddPictureRow(TableRows& table, int main, int second, std::u16string_view text) {
  table.rows.push_back({NumberText(main), NumberText(second), std::u16string(text)});
}

// The spinner's entries of a spinner topic, in its order.
Texts SpinnerEntries(int topic, const Folders& folders) {
  if (topic == kTopicAreaCodes) return ReadAreaCodes(folders.DataFile(kAreaCodesFile)).Countries();
  Texts entries;
  if (topic == kTopicCareLabels) {
    if (const auto labels = CareLabelsIn(folders)) {
      for (const CareLabelEntry& entry : labels->entries) entries.push_back(entry.text);
    }
  }
  if (topic == kTopicVoltagesSockets) {
    for (int view = 0; view < kVoltageViewCount; ++view) {
      entries.emplace_back(LoadResourceString(kStrVoltageViewFirst + view));
    }
  }
  if (topic == kTopicClothingSizes) {
    for (const SizeTable& table : ClothingSizeTables()) {
      entries.emplace_back(LoadResourceString(table.title));
    }
  }
  for (const HeaderTableLayout& table : HeaderTablesOf(topic)) {
    entries.emplace_back(LoadResourceString(table.title));
  }
  return entries;
}

void AddRow(TableRows& table, Texts cells) {
  table.rows.push_back(std::move(cells));
}

// The list of a topic, for spinner topics the one entry `entry` (named `entryText`) shows.
TableRows TopicList(int topic, std::size_t entry, const std::u16string& entryText,
                    const Folders& folders) {
  TableRows table;
  switch (topic) {
    case kTopicDialingCodes:
      for (const DialingCode& code : ReadDialingCodes(folders.DataFile(kDialingCodesFile))) {
        AddRow(table, {code.name, code.code});
      }
      return table;
    case kTopicCountryCodes:
      for (const CountryCode& code : ReadCountryCodes(folders.DataFile(kCountryCodesFile))) {
        AddRow(table, {code.name, code.code});
      }
      return table;
    case kTopicAreaCodes:
      for (const CityAreaCode& city :
           ReadAreaCodes(folders.DataFile(kAreaCodesFile)).CitiesOf(entryText)) {
        const std::string code = std::to_string(city.code);
        AddRow(table, {city.city, std::u16string(code.begin(), code.end())});
      }
      return table;
    case kTopicCareLabels: {
      const auto labels = CareLabelsIn(folders);
      if (!labels || entry >= labels->entries.size()) return table;
      for (const std::uint32_t row : CareLabelRows(*labels, labels->entries[entry].group)) {
        const CareLabel& label = *CareLabelOfRow(*labels, row);
        AddPictureRow(table, label.mainIcon, label.secondIcon, label.text);
      }
      return table;
    }
    case kTopicVoltagesSockets:
      if (entry == 0) {
        LoadHeaderTable(folders.DataFile(kVoltPlugsFile), table, kVoltPlugsColumns);
      } else {
        for (const SocketType& type : kSocketTypes) {
          AddPictureRow(table, type.mainIcon, type.secondIcon, type.name);
        }
      }
      return table;
    case kTopicClothingSizes: {
      const SizeTable& sizes = ClothingSizeTables()[entry];
      table.titles.assign(sizes.columns.begin(), sizes.columns.end());
      for (int r = 0; r < sizes.RowCount(); ++r) {
        Texts cells;
        for (int c = 0; c < sizes.ColumnCount(); ++c) cells.emplace_back(sizes.Cell(r, c));
        AddRow(table, std::move(cells));
      }
      return table;
    }
    default: {
      const HeaderTableLayout& layout = HeaderTablesOf(topic)[entry];
      LoadHeaderTable(folders.DataFile(layout.file), table, layout.columns, layout.options);
      return table;
    }
  }
}

int ListTopics(std::ostream& out) {
  for (int topic : TopicsInListOrder()) out << topic << '\t' << ToUtf8(TopicTitle(topic)) << '\n';
  return 0;
}

// A topic by its number or its exact title.
std::optional<int> FindTopic(std::string_view word) {
  if (const auto number = CliWholeNumber(word)) {
    if (*number >= 0 && *number < kTopicCount) return number;
    return std::nullopt;
  }
  const std::u16string title = FromUtf8(word);
  for (int topic = 0; topic < kTopicCount; ++topic) {
    if (TopicTitle(topic) == title) return topic;
  }
  return std::nullopt;
}

// An entry by its position or, failing that, its exact text.
std::optional<std::size_t> FindEntry(const Texts& entries, std::string_view word) {
  if (const auto position = CliWholeNumber(word)) {
    if (*position >= 0 && static_cast<std::size_t>(*position) < entries.size()) {
      return static_cast<std::size_t>(*position);
    }
  }
  const std::u16string text = FromUtf8(word);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i] == text) return i;
  }
  return std::nullopt;
}

}  // namespace

int RunReference(CliCall& call) {
  std::vector<std::string_view> words;
  Folders folders;
  for (std::size_t i = 0; i < call.args.size(); ++i) {
    const std::string_view word = call.args[i];
    if (word == "--data") {
      if (i + 1 == call.args.size()) return CliFail(call.err, "missing DIR after '--data'");
      folders.data = std::filesystem::path(std::string(call.args[++i]));
    } else if (word.starts_with("--")) {
      return CliFail(call.err, "unknown option " + CliQuoted(word));
    } else {
      words.push_back(word);
    }
  }
  if (words.empty()) return ListTopics(call.out);
  if (words.size() > 2) return CliFail(call.err, "too many words after the entry");

  const auto topic = FindTopic(words[0]);
  if (!topic) return CliFail(call.err, "unknown topic " + CliQuoted(words[0]));
  const TopicInfo& info = TopicInfoOf(*topic);
  if (info.layout == TopicLayout::Tree || info.layout == TopicLayout::SingleList) {
    if (words.size() == 2) {
      return CliFail(call.err, "topic " + CliQuoted(words[0]) + " has no entries");
    }
    if (info.layout == TopicLayout::Tree) {
      WriteTree(call.out, ReadEmergencyTree(folders.DataFile(kEmergencyNumbersFile)), 0);
    } else {
      WriteTable(call.out, TopicList(*topic, 0, {}, folders), info.header);
    }
    return 0;
  }

  const Texts entries = SpinnerEntries(*topic, folders);
  if (words.size() == 1) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      call.out << i << '\t' << Escaped(entries[i]) << '\n';
    }
    return 0;
  }
  const auto entry = FindEntry(entries, words[1]);
  if (!entry) return CliFail(call.err, "unknown entry " + CliQuoted(words[1]));
  WriteTable(call.out, TopicList(*topic, *entry, entries[*entry], folders), info.header);
  return 0;
}

}  // namespace velmora
