#include "currency/rate_lines.h"

#include <algorithm>
#include <cmath>

#include "datafile/data_file.h"
#include "engine/number_text.h"

namespace velmora {

namespace {

constexpr std::size_t kRateTextLimit = 63;

bool IsCSpace(char16_t c) {
  return c == u' ' || (c >= u'\t' && c <= u'\r');
}

char16_t Lower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

// Whether atof would read `text` as infinity or not-a-number, which the program reads as 0.
bool NamesInfinityOrNaN(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsCSpace(text[i])) ++i;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
  std::u16string word;
  for (; i < text.size() && word.size() < 3; ++i) word.push_back(Lower(text[i]));
  return word == u"inf" || word == u"nan";
}

// Whether the digits before any exponent hold one other than 0: a number that is not zero.
bool HasNonzeroDigit(std::u16string_view text) {
  const std::u16string_view number = text.substr(0, NumberTextLength(text));
  const std::u16string_view mantissa = number.substr(0, number.find_first_of(u"eE"));
  return std::any_of(mantissa.begin(), mantissa.end(),
                     [](char16_t c) { return c >= u'1' && c <= u'9'; });
}

// The line number of the line starting at `offset`: CR LF is one line break, CR or LF alone too.
std::size_t LineNumberAt(std::u16string_view text, std::size_t offset) {
  std::size_t number = 1;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n'))) {
      ++number;
    }
  }
  return number;
}

}  // namespace

std::optional<RateLineFault> RateTextFault(std::u16string_view text) {
  text = text.substr(0, kRateTextLimit);
  if (NamesInfinityOrNaN(text)) return RateLineFault::NotFinite;
  const double rate = ParseNumberText(text);
  if (std::isinf(rate)) return RateLineFault::NotFinite;
  if (std::signbit(rate)) return RateLineFault::Negative;
  if (rate == 0 ? HasNonzeroDigit(text) : !std::isnormal(rate)) return RateLineFault::TooSmall;
  return std::nullopt;
}

RateFileContent ReadRateFileContent(std::u16string_view text) {
  RateFileContent content;
  DataLines lines(text);
  content.dateLine = lines.Next();
  if (!content.dateLine) return content;
  while (const auto line = lines.Next()) {
    const RateLine parts = SplitRateLine(*line);
    std::u16string code(parts.code);
    auto fault = RateTextFault(parts.rateText);
    if (!fault && content.rates.contains(code)) fault = RateLineFault::Repeated;
    if (fault) {
      const auto offset = static_cast<std::size_t>(line->data() - text.data());
      content.problem = RateLineProblem{LineNumberAt(text, offset), std::u16string(*line), *fault};
      return content;
    }
    content.rates.emplace(code, ReadRateText(parts.rateText));
    content.texts.emplace(std::move(code), std::u16string(parts.rateText));
  }
  return content;
}
}  // namespace velmora
