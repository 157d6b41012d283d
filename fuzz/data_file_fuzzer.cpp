// The data-file reader on any file, with its line and field splitters and the header table.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "datafile/data_file.h"
#include "engine/char_class.h"
#include "engine/number_text.h"
#include "fuzz_support.h"

namespace {

using namespace velmora;
using velmora::fuzz::Require;

// Each line handed to the fields: enough for every splitter, few enough to stay quick.
constexpr std::size_t kFieldLines = 64;

bool Inside(std::u16string_view part, std::u16string_view whole) {
  return part.empty() ||
         (part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
}

bool HasBreak(std::u16string_view line) {
  return line.find_first_of(std::u16string_view(u"\r\n\0", 3)) != std::u16string_view::npos;
}

void CheckFields(std::u16string_view line) {
  for (int n = 2; n <= 5; ++n) {
    const auto fields = TabFields(line, n);
    Require(fields.size() == static_cast<std::size_t>(n), "TabFields gives n fields");
    for (std::size_t i = 0; i < fields.size(); ++i) {
      Require(Inside(fields[i], line), "a field lies in its line");
      if (i + 1 < fields.size()) {
        Require(fields[i].find(u'\t') == std::u16string_view::npos, "inner fields hold no tab");
      }
    }
  }
  for (const auto token : TabTokens(line)) {
    Require(!token.empty() && token.find(u'\t') == std::u16string_view::npos && Inside(token, line),
            "a token is a non-empty run without tabs");
  }
  for (const std::size_t k : {std::size_t{0}, std::size_t{41}, std::size_t{50}}) {
    const auto [name, value] = FixedColumns(line, k);
    Require(name.size() <= k && (name.empty() || !IsWhiteSpace(name.back())),
            "a column name is trimmed and at most k long");
    Require(value == (line.size() > k ? line.substr(k) : std::u16string_view()),
            "a column value is the rest of the line");
  }
  ParseIntegerText(line);
}

void CheckLines(std::u16string_view text) {
  for (const bool cut : {false, true}) {
    for (const bool stop : {false, true}) {
      const auto lines = SplitDataLines(text, {.cutLongLines = cut, .stopAtShortLine = stop});
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto line = lines[i];
        Require(!line.empty() && !HasBreak(line) && Inside(line, text), "a line is plain text");
        Require(!cut || line.size() <= 128, "the long-line cut holds");
        Require(!stop || line.size() >= 3, "the short-line stop holds");
        if (!cut && !stop && i < kFieldLines) CheckFields(line);
      }
    }
  }
}

// Each line, then each line's first three tokens, a line of its own each.
std::vector<std::u16string> StreamedLines(const std::filesystem::path& file) {
  std::vector<std::u16string> lines;
  ScanUtf16DataFile(file, [&](std::u16string_view line) { lines.emplace_back(line); });
  ScanUtf16DataFileTokens<3>(file, [&](std::span<const std::u16string_view> tokens) {
    lines.emplace_back(u"tokens:");
    lines.insert(lines.end(), tokens.begin(), tokens.end());
  });
  return lines;
}

std::vector<std::u16string> WholeLines(const std::filesystem::path& file) {
  RefDataFile reader;
  reader.Open(file);
  std::vector<std::u16string_view> views;
  ScanUtf16Units(reader.Units(), [&](std::u16string_view line) { views.push_back(line); });
  std::vector<std::u16string> lines(views.begin(), views.end());
  for (const auto line : views) {
    std::array<std::u16string_view, 3> tokens;
    const std::size_t count = FirstTabTokens(line, tokens);
    lines.emplace_back(u"tokens:");
    lines.insert(lines.end(), tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(count));
  }
  return lines;
}

// The file read through the small buffer gives the lines the whole file gives: as it is, and
// put behind a run of text that brings its bytes to the edge of the first buffer (8,192 units).
void CheckStreamedLines(const std::filesystem::path& file, std::string_view bytes) {
  Require(StreamedLines(file) == WholeLines(file), "the buffer keeps the lines");
  const std::size_t shift = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) % 64;
  std::string shifted = "\xFF\xFE";
  for (std::size_t i = 0; i + 32 + shift < 8192; ++i) shifted += std::string_view("x\0", 2);
  shifted += bytes;
  fuzz::WriteWhole(file, shifted);
  Require(StreamedLines(file) == WholeLines(file), "the buffer keeps the lines at its edge");
  fuzz::WriteWhole(file, bytes);
}

class CountingList : public ListViewSink {
 public:
  void SetRedraw(bool on) override { redraw = on; }
  void InsertColumn(int, std::u16string_view, const ColumnSpec&) override { ++columns; }
  int AppendRow(std::u16string_view) override { return rows++; }
  void SetSubItemText(int row, int column, std::u16string_view) override {
    Require(row >= 0 && row < rows && column > 0 && column < columns, "a cell lies in the table");
  }
  bool redraw = true;
  int columns = 0;
  int rows = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchFolder folder;
  const std::filesystem::path file = folder.path() / "data.dat";
  const std::string_view bytes = fuzz::AsText(data, size);
  fuzz::WriteWhole(file, bytes);

  RefDataFile reader;
  const char* content = reader.Open(file);
  const auto text = reader.DecodeText(content);
  Require(text == DecodeDataBytes(bytes), "a file decodes as its bytes do");
  if (content != nullptr) {
    Require(reader.ByteSize() == size, "the size is the file's");
    ScanUtf16Lines(content, reader.ContentSize(), [](std::u16string_view line) {
      Require(!line.empty() && line.find(u'\r') == std::u16string_view::npos,
              "a UTF-16 line is non-empty and has no CR");
    });
  }
  reader.Close();
  if (text) CheckLines(*text);
  CheckStreamedLines(file, bytes);

  constexpr std::array<ColumnSpec, 4> kColumns = {};
  const std::size_t count = 2 + (size > 0 ? data[0] % 3 : 0);
  CountingList list;
  const bool loaded = LoadHeaderTable(file, list, std::span(kColumns.data(), count),
                                      {.skipRowsWithoutTab = size > 1 && data[1] % 2 == 0});
  Require(loaded == text.has_value(), "a table loads when its file decodes");
  Require(list.redraw, "redrawing is back on");
  return 0;
}
