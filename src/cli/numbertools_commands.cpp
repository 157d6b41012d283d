#include "cli/numbertools_commands.h"

#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "engine/number_text.h"
#include "engine/utf8.h"
#include "numbertools/number_base.h"
#include "numbertools/sexagesimal.h"
#include "numbertools/unit_price.h"
#include "resources/numbertools_resources.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

// The words naming the fields, in the order of kNumberBases.
constexpr std::array<std::string_view, 4> kBaseWords = {"dec", "hex", "oct", "bin"};

std::optional<std::size_t> FindBaseWord(std::string_view word) {
  for (std::size_t i = 0; i < kBaseWords.size(); ++i) {
    if (kBaseWords[i] == word) return i;
  }
  return std::nullopt;
}

// A field's text, read as the screens read theirs.
double FieldValue(std::string_view word) {
  return ParseNumberText(FromUtf8(word));
}

int TooLarge(std::ostream& err) {
  return CliRefuse(err, LoadResourceString(kStrNumberTooLarge));
}

}  // namespace

int RunBase(CliCall& call) {
  int status = 0;
  const auto parsed = ParseCliArguments(call.args, call.err, status);
  if (!parsed) return status;
  const auto& words = parsed->words;
  if (words.empty()) return CliFail(call.err, "missing BASE (dec, hex, oct or bin)");
  const auto field = FindBaseWord(words[0]);
  if (!field)
    return CliFail(call.err, "base " + CliQuoted(words[0]) + " is not dec, hex, oct or bin");
  if (words.size() < 2) return CliFail(call.err, "missing TEXT");
  if (words.size() > 2) return CliFail(call.err, "unexpected argument " + CliQuoted(words[2]));
  const bool group = parsed->options.group;
  const auto value = ReadBaseText(FromUtf8(words[1]), kNumberBases.at(*field), group, call.locale);
  if (!value) return TooLarge(call.err);
  for (std::size_t i = 0; i < kNumberBases.size(); ++i) {
    call.out << kBaseWords[i] << ' '
             << ToUtf8(WriteBaseText(*value, kNumberBases[i], group, call.locale)) << '\n';
  }
  return 0;
}

int RunSexagesimal(CliCall& call) {
  int status = 0;
  const auto parsed = ParseCliArguments(call.args, call.err, status);
  if (!parsed) return status;
  const auto& words = parsed->words;
  if (words.size() == 1) {
    const SexagesimalTexts texts = SplitSexagesimal(FieldValue(words[0]));
    call.out << ToUtf8(texts.degrees) << ' ' << ToUtf8(texts.minutes) << ' '
             << ToUtf8(texts.seconds) << '\n';
    return 0;
  }
  if (words.size() != 3) {
    return CliFail(call.err,
                   words.empty() ? "missing DECIMAL, or D M S" : "give DECIMAL alone, or D M S");
  }
  const SexagesimalJoin join =
      JoinSexagesimal(FieldValue(words[0]), FieldValue(words[1]), FieldValue(words[2]));
  if (join.refused != SexagesimalRefusal::None) return TooLarge(call.err);
  call.out << ToUtf8(join.decimal) << '\n';
  return 0;
}

int RunPrice(CliCall& call) {
  int status = 0;
  const auto parsed = ParseCliArguments(call.args, call.err, status);
  if (!parsed) return status;
  const auto& words = parsed->words;
  static constexpr const char* kNames[] = {"PRICE", "QUANTITY"};
  if (words.size() < 2) return CliFail(call.err, std::string("missing ") + kNames[words.size()]);
  if (words.size() > 2) return CliFail(call.err, "unexpected argument " + CliQuoted(words[2]));
  const Product product{u"", FieldValue(words[0]), FieldValue(words[1])};
  call.out << ToUtf8(UnitPriceText(product, parsed->options.group, call.locale)) << '\n';
  return 0;
}

}  // namespace velmora
