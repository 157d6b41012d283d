#include "cli/reference_commands.h"

#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "cli/escaped_word.h"
#include "datafile/folders.h"
#include "engine/utf8.h"
#include "references/area_codes.h"
#include "references/care_labels.h"
#include "references/clothing_sizes.h"
#include "references/country_codes.h"
#include "references/dialing_codes.h"
#include "references/emergency_numbers.h"
#include "references/reference_topics.h"
#include "references/table_rows.h"
#include "references/topic_files.h"
#include "references/voltages_sockets.h"
#include "resources/references_resources.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

using Texts = std::vector<std::u16string>;

// A cell on one line, the tab, the backslash and the line breaks escaped. The writers gather a
// whole table in one text, written at once: a stream insert per cell costs more than the cell.
void AppendCell(std::string& text, std::u16string_view cell) {
  const auto breaksField = [](char16_t c) {
    return c == u'\\' || c == u'\n' || c == u'\t' || c == u'\r';
  };
  if (std::ranges::none_of(cell, breaksField)) {
    AppendUtf8(text, cell);
  } else {
    text += EscapedWord(ToUtf8(cell), Escapes::kFieldBreaks);
  }
}

void AppendRow(std::string& text, const Texts& cells) {
  for (std::size_t c = 0; c < cells.size(); ++c) {
    if (c) text += '\t';
    AppendCell(text, cells[c]);
  }
  text += '\n';
}

void WriteTable(std::ostream& out, const TableRows& table, bool header) {
  std::string text;
  if (header && !table.titles.empty()) AppendRow(text, table.titles);
  for (const Texts& row : table.rows) AppendRow(text, row);
  out << text;
}

void AppendTree(std::string& text, const EmergencyTree& tree, std::span<const EmergencyNode> nodes,
                std::size_t depth) {
  for (const EmergencyNode& node : nodes) {
    text.append(2 * depth, ' ');
    AppendCell(text, tree.Text(node));
    text += '\n';
    AppendTree(text, tree, tree.Children(node), depth + 1);
  }
}

void WriteTree(std::ostream& out, const EmergencyTree& tree) {
  std::string text;
  AppendTree(text, tree, tree.Top(), 0);
  out << text;
}

// The spinner's entries, each after its number.
void WriteEntries(std::ostream& out, const Texts& entries) {
  std::string text;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    text += std::to_string(i);
    text += '\t';
    AppendCell(text, entries[i]);
    text += '\n';
  }
  out << text;
}

std::u16string NumberText(int number) {
  const std::string digits = std::to_string(number);
  return {digits.begin(), digits.end()};
}

// A picture row: its pictures' numbers, 0 for none, and its text.
void AddPictureRow(TableRows& table, int main, int second, std::u16string_view text) {
  table.rows.push_back({NumberText(main), NumberText(second), std::u16string(text)});
}

// What a topic's lists show, its files read once: the spinner's entries (none without a
// spinner) and the list of the entry at a position with a text.
struct TopicContent {
  Texts entries;
  std::function<TableRows(std::size_t entry, std::u16string_view text)> list;
};

// Whether a list will be asked for, or only the entries: a reader that can list its entries with
// less than its lists need reads no more.
enum class ContentWanted { kEntries, kEntriesAndList };

TableRows ReadHeaderTable(const HeaderTableLayout& table, const Folders& folders) {
  TableRows rows;
  LoadHeaderTable(folders.DataFile(table.file), rows, table.columns, table.options);
  return rows;
}

TopicContent HeaderTables(const TopicDescription& topic, const Folders& folders, ContentWanted) {
  TopicContent content;
  if (HasSpinner(topic.layout)) {
    for (const HeaderTableLayout& table : topic.tables) {
      content.entries.emplace_back(LoadResourceString(table.title));
    }
  }
  content.list = [tables = topic.tables, &folders](std::size_t entry, std::u16string_view) {
    return ReadHeaderTable(tables[entry], folders);
  };
  return content;
}

// The dialing codes and the country codes: each record's name and code, in file order.
template <auto Read, const std::string_view& File>
TopicContent NamesAndCodes(const TopicDescription&, const Folders& folders, ContentWanted) {
  return {{}, [&folders](std::size_t, std::u16string_view) {
            auto records = Read(folders.DataFile(File));
            TableRows rows;
            rows.rows.reserve(records.size());
            for (auto& record : records) {
              Texts& cells = rows.rows.emplace_back(2);
              cells[0] = std::move(record.name);
              cells[1] = std::move(record.code);
            }
            return rows;
          }};
}

// Listing the countries needs none of the cities; a list reads the whole book, once.
TopicContent AreaCodes(const TopicDescription&, const Folders& folders, ContentWanted wanted) {
  const auto path = folders.DataFile(kAreaCodesFile);
  if (wanted == ContentWanted::kEntries) {
    return {AreaCodeBook(path, AreaCodeContent::kCountries).Countries(), {}};
  }
  AreaCodeBook book(path);
  Texts countries = book.Countries();
  return {std::move(countries), [book = std::move(book)](std::size_t, std::u16string_view country) {
            TableRows rows;
            for (const CityAreaCode& city : book.CitiesOf(country)) {
              rows.rows.push_back({city.city, NumberText(city.code)});
            }
            return rows;
          }};
}

TopicContent CareLabels(const TopicDescription&, const Folders& folders, ContentWanted) {
  CareLabelSet labels =
      ReadCareLabels(folders.DataFile(kCareLabelsFile), LoadResourceString(kStrAllLabels))
          .value_or(CareLabelSet{});
  Texts entries;
  for (const CareLabelEntry& entry : labels.entries) entries.push_back(entry.text);
  return {std::move(entries), [labels = std::move(labels)](std::size_t entry, std::u16string_view) {
            TableRows rows;
            for (const std::uint32_t row : CareLabelRows(labels, labels.entries[entry].group)) {
              const CareLabel& label = *CareLabelOfRow(labels, row);
              AddPictureRow(rows, label.mainIcon, label.secondIcon, label.text);
            }
            return rows;
          }};
}

// The voltage table, then the socket types.
TopicContent VoltagesSockets(const TopicDescription& topic, const Folders& folders, ContentWanted) {
  TopicContent content;
  for (int view = 0; view < kVoltageViewCount; ++view) {
    content.entries.emplace_back(LoadResourceString(kStrVoltageViewFirst + view));
  }
  content.list = [&table = topic.tables.front(), &folders](std::size_t entry, std::u16string_view) {
    if (entry == 0) return ReadHeaderTable(table, folders);
    TableRows rows;
    for (const SocketType& type : kSocketTypes) {
      AddPictureRow(rows, type.mainIcon, type.secondIcon, type.name);
    }
    return rows;
  };
  return content;
}

TopicContent ClothingSizes(const TopicDescription&, const Folders&, ContentWanted) {
  TopicContent content;
  for (const SizeTable& table : ClothingSizeTables()) {
    content.entries.emplace_back(LoadResourceString(table.title));
  }
  content.list = [](std::size_t entry, std::u16string_view) {
    TableRows rows;
    const SizeTable& sizes = ClothingSizeTables()[entry];
    for (const std::u16string_view title : sizes.columns) rows.titles.emplace_back(title);
    for (int r = 0; r < sizes.RowCount(); ++r) {
      Texts cells;
      for (int c = 0; c < sizes.ColumnCount(); ++c) cells.emplace_back(sizes.Cell(r, c));
      rows.rows.push_back(std::move(cells));
    }
    return rows;
  };
  return content;
}

struct ContentReader {
  int topic;
  TopicContent (*read)(const TopicDescription& topic, const Folders& folders, ContentWanted wanted);
};

// The topics with readers of their own; every other list topic shows its header tables.
constexpr std::array<ContentReader, 6> kOwnReaders = {{
    {kTopicDialingCodes, &NamesAndCodes<&ReadDialingCodes, kDialingCodesFile>},
    {kTopicAreaCodes, &AreaCodes},
    {kTopicCountryCodes, &NamesAndCodes<&ReadCountryCodes, kCountryCodesFile>},
    {kTopicCareLabels, &CareLabels},
    {kTopicVoltagesSockets, &VoltagesSockets},
    {kTopicClothingSizes, &ClothingSizes},
}};

TopicContent ReadContent(const TopicDescription& topic, const Folders& folders,
                         ContentWanted wanted) {
  const auto own =
      std::find_if(kOwnReaders.begin(), kOwnReaders.end(),
                   [&topic](const ContentReader& reader) { return reader.topic == topic.topic; });
  return (own != kOwnReaders.end() ? own->read : &HeaderTables)(topic, folders, wanted);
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
  // As the screen does, before any reading: the output would be empty for no reason given.
  const std::u16string refused = OversizedFilesMessage(*topic, folders);
  if (!refused.empty()) return CliRefuse(call.err, refused);
  const TopicDescription& description = TopicDescriptionOf(*topic);
  if (!HasSpinner(description.layout)) {
    if (words.size() == 2) {
      return CliFail(call.err, "topic " + CliQuoted(words[0]) + " has no entries");
    }
    if (description.layout == TopicLayout::Tree) {
      WriteTree(call.out, ReadEmergencyTree(folders.DataFile(kEmergencyNumbersFile)));
    } else {
      WriteTable(call.out,
                 ReadContent(description, folders, ContentWanted::kEntriesAndList).list(0, {}),
                 description.header);
    }
    return 0;
  }

  const TopicContent content =
      ReadContent(description, folders,
                  words.size() == 1 ? ContentWanted::kEntries : ContentWanted::kEntriesAndList);
  const Texts& entries = content.entries;
  if (words.size() == 1) {
    WriteEntries(call.out, entries);
    return 0;
  }
  const auto entry = FindEntry(entries, words[1]);
  if (!entry) return CliFail(call.err, "unknown entry " + CliQuoted(words[1]));
  WriteTable(call.out, content.list(*entry, entries[*entry]), description.header);
  return 0;
}

}  // namespace velmora
