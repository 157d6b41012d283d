#include "shell/start_query.h"

#include "datafile/folders.h"
#include "engine/system_locale.h"

namespace velmora {

std::optional<PlainQuery> StartQuery(const QStringList& arguments, const Folders& folders) {
  const std::u16string text = arguments.join(u' ').simplified().toStdU16String();
  if (text.empty() || !LooksLikeQuery(text)) return std::nullopt;
  QueryCurrencies currencies(folders.DataFile("CurrencyCode.dat"));
  const SystemLocale typed(SystemLocale::Point::LocaleComma);
  const QueryReading reading = ReadPlainQuery(text, currencies, {typed.DecimalComma()});
  const auto* query = std::get_if<PlainQuery>(&reading);
  if (!query || query->IsCurrency()) return std::nullopt;
  return *query;
}

}  // namespace velmora
