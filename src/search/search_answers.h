#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "datafile/folders.h"
#include "engine/system_locale.h"
#include "query/plain_query.h"

namespace velmora {

// One result of the desktop's search: its id, the result text ("62.1371 mph") and the query.
struct SearchResult {
  QString id;
  QString text;
  QString query;
};

// The desktop's search answers what velmora-cli answers a query, with its options (four decimal
// places, no grouping), the zeros that end a unit result's decimals dropped and a clear symbol
// for a list name that reads as something else ("86 °F"): one result per row of the answer. Its
// numbers are read in the user's locale, as the screens read them. A query is only ever read,
// never run; a text that is no query, or longer than any query, has no results.
class SearchAnswers {
 public:
  // Queries longer than this are not read.
  static constexpr qsizetype kMaxQueryLength = 256;

  explicit SearchAnswers(Folders folders);

  QList<SearchResult> Results(const QString& query);
  // The result an id of Results stands for, answered again; none for an id it never gave.
  std::optional<SearchResult> Result(const QString& id);

 private:
  Folders folders_;
  QueryCurrencies currencies_;
  SystemLocale locale_;
  // Numbers are read as the screens' boxes read them: with the locale's decimal comma.
  SystemLocale typedNumbers_{SystemLocale::Point::LocaleComma};
};

}  // namespace velmora
