#include "search/search_answers.h"

#include "query/query_answer.h"

namespace velmora {

namespace {

// An id is the row's target, a tab and the query: list names and codes hold no tab.
constexpr QChar kIdSeparator = u'\t';

}  // namespace

SearchAnswers::SearchAnswers(Folders folders)
    : folders_(std::move(folders)), currencies_(folders_.DataFile("CurrencyCode.dat")) {}

QList<SearchResult> SearchAnswers::Results(const QString& query) {
  QList<SearchResult> results;
  const QString text = query.simplified();
  if (text.isEmpty() || text.size() > kMaxQueryLength || !LooksLikeQuery(text.toStdU16String())) {
    return results;
  }
  const QueryReading reading =
      ReadPlainQuery(text.toStdU16String(), currencies_, {typedNumbers_.DecimalComma()});
  const auto* plain = std::get_if<PlainQuery>(&reading);
  if (!plain) return results;
  const QueryAnswer answer = AnswerQuery(*plain, ResultOptions{}, locale_, folders_);
  for (const AnswerRow& row : answer.rows) {
    const QString target = QString::fromStdU16String(row.target);
    results.append({target + kIdSeparator + text, QString::fromStdU16String(row.Text()), text});
  }
  return results;
}

std::optional<SearchResult> SearchAnswers::Result(const QString& id) {
  const qsizetype separator = id.indexOf(kIdSeparator);
  if (separator < 0) return std::nullopt;
  for (const SearchResult& result : Results(id.mid(separator + 1))) {
    if (result.id == id) return result;
  }
  return std::nullopt;
}

}  // namespace velmora
