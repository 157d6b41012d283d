// Plain-words queries, as the desktop's search takes them from the session bus: any text reads
// as a query or an error, a query names units and currencies that exist, and its answer has the
// rows it promises, none of them out of range or a signed zero. The unit search of Find Unit on the
// same text.
#include <cstddef>
#include <cstdint>

#include "datafile/folders.h"
#include "engine/locale_source.h"
#include "engine/number_text.h"
#include "engine/unit_tables.h"
#include "engine/unit_words.h"
#include "engine/utf8.h"
#include "fuzz_support.h"
#include "query/plain_query.h"
#include "query/query_answer.h"

namespace {

using namespace velmora;
using velmora::fuzz::Require;

// What the "From:" box keeps of a typed number.
constexpr std::size_t kFromBoxLength = 32;

class FixedLocale : public LocaleSource {
 public:
  LocaleNumberFields NumberFields() const override { return {}; }
};

// A currency list and a rate file of the fuzzer's own.
struct Files {
  fuzz::ScratchFolder data;
  fuzz::ScratchFolder documents;
  Files() {
    fuzz::WriteWhole(data.path() / "CurrencyCode.dat",
                     "CUP\tCuban Peso\r\nEUR\tEuro\r\nUSD\tUS Dollar\r\nXYZ\tNo Rate\r\n");
    fuzz::WriteWhole(documents.path() / "zqrCurRates.dat", "20250228\r\nEUR 1\r\nUSD 0.96\r\n");
  }
};

bool IsUnit(int category, int unit) {
  return category >= 0 && category < kCategoryCount && unit >= 0 &&
         static_cast<std::size_t>(unit) < CategoryTableOf(category).units.size();
}

void CheckQuery(const PlainQuery& query, QueryCurrencies& currencies, const Files& files) {
  if (query.IsCurrency()) {
    const std::size_t known = currencies.Entries().size();
    Require(query.from >= 0 && static_cast<std::size_t>(query.from) < known &&
                query.fromCode == currencies.Entries()[query.from].code,
            "a currency query's source is a currency of the list");
    Require(query.to < 0 ? query.toCode.empty()
                         : static_cast<std::size_t>(query.to) < known && !query.toCode.empty(),
            "a currency query's target is one of the list, or none");
  } else {
    Require(IsUnit(query.category, query.from), "a query's unit exists");
    Require(query.to == -1 || IsUnit(query.category, query.to), "its target exists, or none");
  }
  static const FixedLocale locale;
  const QueryAnswer answer =
      AnswerQuery(query, {}, locale, Folders{files.data.path(), files.documents.path()});
  if (!answer.Answered()) {
    Require(query.IsCurrency() || answer.tooLarge,
            "a unit query goes unanswered only when its number is too large");
    Require(answer.rows.empty(), "an unanswered query has no rows");
    return;
  }
  const bool zero =
      ParseNumberText(std::u16string_view(query.valueText).substr(0, kFromBoxLength)) == 0;
  for (const AnswerRow& row : answer.rows) {
    Require(row.value.find(u"NaN") == std::u16string::npos &&
                (zero || row.value.find(u'\u221E') == std::u16string::npos),
            "a number too large has no answer; only a zero's quotient is infinite");
    Require(!row.value.starts_with(u'-') ||
                row.value.find_first_of(u"123456789") != std::u16string::npos,
            "a zero is shown without a sign");
  }
  const std::size_t rows = answer.rows.size();
  if (query.to >= 0) {
    Require(rows == 1, "a query with a target has one row");
  } else if (!query.IsCurrency()) {
    Require(rows == CategoryTableOf(query.category).units.size(), "every unit has a row");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Files files;
  static QueryCurrencies currencies(files.data.path() / "CurrencyCode.dat");
  const std::u16string text = FromUtf8(fuzz::AsText(data, size));

  const QueryReading reading = ReadPlainQuery(text, currencies);
  if (const auto* query = std::get_if<PlainQuery>(&reading)) {
    Require(LooksLikeQuery(text), "a query looks like one");
    CheckQuery(*query, currencies, files);
  } else if (std::get<QueryError>(reading).fault != QueryFault::NoValue) {
    Require(LooksLikeQuery(text), "only a text that looks like no query is no query at all");
  }

  const std::vector<FoundUnit> found = FindUnits(text);
  for (std::size_t i = 0; i < found.size(); ++i) {
    Require(IsUnit(found[i].category, found[i].unit), "a found unit exists");
    Require(i == 0 || found[i - 1].rank <= found[i].rank, "the best matches come first");
  }
  for (const NamedUnit& named : UnitsNamed(text)) {
    Require(IsUnit(named.category, named.unit), "a named unit exists");
  }
  return 0;
}
