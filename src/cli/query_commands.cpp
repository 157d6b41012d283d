#include "cli/query_commands.h"

#include <algorithm>
#include <ostream>
#include <string>

#include "cli/currency_commands.h"
#include "engine/unit_tables.h"
#include "engine/unit_words.h"
#include "engine/utf8.h"
#include "query/plain_query.h"
#include "query/query_answer.h"

namespace velmora {

namespace {

std::string Joined(std::span<const std::string_view> words) {
  std::string text;
  for (const std::string_view word : words) {
    if (!text.empty()) text.push_back(' ');
    text.append(word);
  }
  return text;
}

std::string KindName(int category) {
  return category == kCurrencyCategory ? "currency" : ToUtf8(CategoryName(category));
}

// "'kg' (Mass)": a word and the categories of the units it names.
std::string WordWithKinds(const std::u16string& word, std::span<const int> categories) {
  std::string text = CliQuoted(ToUtf8(word)) + " (";
  for (std::size_t i = 0; i < categories.size(); ++i) {
    text += (i == 0 ? "" : ", ") + KindName(categories[i]);
  }
  return text + ")";
}

int Told(const QueryError& error, std::ostream& err) {
  const std::string word = CliQuoted(ToUtf8(error.word));
  switch (error.fault) {
    case QueryFault::NoValue:
      return CliFail(err, "a query starts with a number, not " + word);
    case QueryFault::NoUnit:
      return CliFail(err, "missing UNIT after " + word);
    case QueryFault::UnknownWord:
      if (!error.suggestion.empty()) {
        return CliFail(err, "no unit or currency is named " + word + "; did you mean " +
                                CliQuoted(ToUtf8(error.suggestion)) + " (" +
                                ToUtf8(error.suggestionUnit) + ")?");
      }
      return CliFail(err, "no unit or currency is named " + word);
    case QueryFault::NoSum:
      return CliFail(err, word + " does not add up: only units of lengths, masses and the like " +
                              "are summed or split");
    case QueryFault::BadComma:
      return CliFail(err, word + " is not a number: use '.' for the decimal point");
    case QueryFault::DifferentKinds: {
      const std::span<const int> kinds(error.categories);
      const std::size_t parting = std::find(kinds.begin(), kinds.end(), -1) - kinds.begin();
      return CliFail(err, WordWithKinds(error.word, kinds.first(parting)) + " and " +
                              WordWithKinds(error.other, kinds.subspan(parting + 1)) +
                              " are not of one category");
    }
    case QueryFault::Ambiguous:
      break;
  }
  std::string candidates;
  for (const std::u16string& candidate : error.candidates) {
    candidates += (candidates.empty() ? "" : ", ") + ToUtf8(candidate);
  }
  return CliFail(err, word + " may mean: " + candidates);
}

}  // namespace

bool StartsQuery(std::span<const std::string_view> words) {
  return LooksLikeQuery(FromUtf8(Joined(words)));
}

int RunQuery(CliCall& call) {
  int status = 0;
  const auto parsed =
      ParseCliArguments(call.args, call.err, status, CliOptionNames{.allowRaw = true});
  if (!parsed) return status;
  const Folders folders = CurrencyFolders();
  QueryCurrencies currencies(folders.DataFile("CurrencyCode.dat"));
  const QueryReading reading = ReadPlainQuery(FromUtf8(Joined(parsed->words)), currencies);
  if (const auto* error = std::get_if<QueryError>(&reading)) return Told(*error, call.err);
  const PlainQuery& query = std::get<PlainQuery>(reading);
  const ResultOptions options{parsed->options.decimals, parsed->options.group, parsed->options.raw};
  const QueryAnswer answer = AnswerQuery(query, options, call.locale, folders);
  if (answer.message != 0) {
    WriteRateMessage(call.err, answer.message);
    return kCliRefused;
  }
  if (!answer.noRate.empty()) {
    call.err << "velmora-cli: the rate file has no rate for " << CliQuoted(ToUtf8(answer.noRate))
             << '\n';
    return kCliRefused;
  }
  if (answer.tooLarge) return CliFail(call.err, "number too large");
  const bool oneTarget = query.to >= 0;
  for (const AnswerRow& row : answer.rows) {
    if (oneTarget) {
      call.out << ToUtf8(row.Text()) << '\n';
    } else {
      call.out << ToUtf8(row.value) << '\t' << ToUtf8(row.target) << '\n';
    }
  }
  return 0;
}

int RunFind(CliCall& call) {
  if (call.args.empty()) return CliFail(call.err, "missing WORD");
  for (const FoundUnit& found : FindUnits(FromUtf8(Joined(call.args)))) {
    call.out << ToUtf8(CategoryName(found.category)) << '\t'
             << ToUtf8(CategoryTableOf(found.category).units[found.unit].name) << '\n';
  }
  return 0;
}

}  // namespace velmora
