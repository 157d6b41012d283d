#include "currency/currency_list.h"

#include "datafile/data_file.h"

namespace velmora {

std::vector<CurrencyListEntry> ReadCurrencyList(const std::filesystem::path& path) {
  const std::optional<std::u16string> text = ReadDataText(path);
  std::vector<CurrencyListEntry> entries;
  if (!text) return entries;
  DataLines lines(*text, LineRules{.cutLongLines = true, .stopAtShortLine = true});
  while (const std::optional<std::u16string_view> line = lines.Next()) {
    CurrencyListEntry& entry = entries.emplace_back();
    entry.code = line->substr(0, 3);
    const std::size_t tab = line->find(u'\t');
    if (tab != std::u16string_view::npos) entry.name = line->substr(tab + 1);
  }
  return entries;
}

}  // namespace velmora
