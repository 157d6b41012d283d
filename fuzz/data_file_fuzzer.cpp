// The data-file reader on any file, with its line and field splitters and the header table.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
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

// The first `most` runs of `line` between tabs, split one code unit at a time.
std::vector<std::u16string> RunsBetweenTabs(std::u16string_view line, std::size_t most) {
  std::vector<std::u16string> runs;
  std::u16string run;
  for (const char16_t c : line) {
    if (c != u'\t') {
      run += c;
    } else if (!run.empty()) {
      runs.push_back(std::move(run));
      run.clear();
    }
  }
  if (!run.empty()) runs.push_back(std::move(run));
  if (runs.size() > most) runs.resize(most);
  return runs;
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
  std::array<std::u16string_view, 4> tokens;
  const std::span<const std::u16string_view> found(tokens.data(), FirstTabTokens(line, tokens));
  const auto runs = RunsBetweenTabs(line, tokens.size());
  Require(std::equal(found.begin(), found.end(), runs.begin(), runs.end()),
          "the tokens are the first runs between tabs");
  for (const auto token : found) Require(Inside(token, line), "a token lies in its line");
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

// The lines of the file's CodeUnits, split where each CR and the code unit after it stand.
std::vector<std::u16string_view> Utf16Lines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  std::size_t start = 0;
  while (start < text.size() && lines.size() < kMaxDataLines) {
    const std::size_t cr = text.find(u'\r', start);
    if (cr == std::u16string_view::npos) break;
    if (cr > start) lines.push_back(text.substr(start, cr - start));
    start = cr + 2;
  }
  return lines;
}

// The UTF-16 scan of the file: a call for each line of the whole text, up to the line limit,
// with the first three runs between its tabs as its tokens, whatever the buffer it is read
// through (the default's, and one of 4 to 67 bytes, so that lines and tokens cross its edge).
void CheckUtf16Lines(const std::filesystem::path& file, std::size_t smallBuffer) {
  RefDataFile whole;
  whole.Open(file);
  const auto lines = Utf16Lines(whole.CodeUnits());
  for (const std::size_t buffer : {kUtf16LineBufferBytes, smallBuffer}) {
    std::array<std::u16string_view, 3> tokens;
    std::size_t next = 0;
    ForEachUtf16Line(
        file, tokens,
        [&](std::u16string_view text, std::size_t count) {
          Require(next < lines.size() && text == lines[next], "a call for each line, as it is");
          const auto expected = RunsBetweenTabs(lines[next++], 3);
          Require(std::equal(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(count),
                             expected.begin(), expected.end()),
                  "a line's tokens are its first runs between tabs");
        },
        buffer);
    Require(next == lines.size(), "every line has its call");
  }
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
  if (content != nullptr) Require(reader.ByteSize() == size, "the size is the file's");
  reader.Close();
  if (text) CheckLines(*text);
  CheckUtf16Lines(file, 4 + (size > 2 ? data[2] % 64 : 0));

  constexpr std::array<ColumnSpec, 4> kColumns = {};
  const std::size_t count = 2 + (size > 0 ? data[0] % 3 : 0);
  CountingList list;
  const bool loaded = LoadHeaderTable(file, list, std::span(kColumns.data(), count),
                                      {.skipRowsWithoutTab = size > 1 && data[1] % 2 == 0});
  Require(loaded == text.has_value(), "a table loads when its file decodes");
  Require(list.redraw, "redrawing is back on");
  return 0;
}
