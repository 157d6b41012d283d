#include "search/search_answers.h"

#include <algorithm>
#include <string_view>

#include "query/query_answer.h"

namespace velmora {

namespace {

// An id is the row's target, a tab and the query: list names and codes hold no tab.
constexpr QChar kIdSeparator = u'\t';

// List names that read as something else out of the converter's lists, and what a result shows.
struct ClearSymbol {
  std::u16string_view name;
  std::u16string_view symbol;
};
constexpr ClearSymbol kClearSymbols[] = {
    {u"F", u"\u00B0F"},
    {u"khz", u"kHz"},
};

std::u16string_view ShownTarget(std::u16string_view name) {
  for (const ClearSymbol& clear : kClearSymbols) {
    if (clear.name == name) return clear.symbol;
  }
  return name;
}

// A unit result without the zeros that end its decimals, nor a point they leave bare: "152.4",
// "86". Exponent texts and amounts keep theirs.
QString WithoutTrailingDecimalZeros(QString value) {
  if (value.contains(u'e')) return value;
  const qsizetype point = std::max(value.indexOf(u'.'), value.indexOf(u','));
  if (point < 0) return value;
  qsizetype end = value.size();
  while (end > point + 1 && value[end - 1] == u'0') --end;
  if (end == point + 1) end = point;
  value.truncate(end);
  return value;
}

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
    QString value = QString::fromStdU16String(row.value);
    if (!plain->IsCurrency()) value = WithoutTrailingDecimalZeros(value);
    const std::u16string_view shown = ShownTarget(row.target);
    value += u' ' + QString::fromUtf16(shown.data(), static_cast<qsizetype>(shown.size()));
    results.append({target + kIdSeparator + text, value, text});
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
