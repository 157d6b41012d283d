#include "cli/currency_commands.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

#include "cli/rate_fetch_program.h"
#include "currency/factor_text.h"
#include "currency/rate_source.h"
#include "currency/rate_table.h"
#include "datafile/documents_folder.h"
#include "datafile/folders.h"
#include "engine/number_text.h"
#include "engine/utf8.h"
#include "resources/currency_resources.h"
#include "resources/string_table.h"

namespace velmora {

Folders CurrencyFolders() {
  return {{}, UserDocumentsFolder()};
}

void WriteRateMessage(std::ostream& err, int number) {
  err << ToUtf8(LoadResourceString(number));
  if (number == kStrRateFileMissing) err << ToUtf8(kDefaultWebSite) << '.';
  err << '\n';
}

namespace {

constexpr std::size_t kAmountReadLength = 31;  // what the amount box reads of its text

// Messages 21 and 26 on the error stream.
class StreamRateReport : public RateReport {
 public:
  explicit StreamRateReport(std::ostream& err) : err_(err) {}
  void ShowMessage(int number) override { WriteRateMessage(err_, number); }

 private:
  std::ostream& err_;
};

// The rates the currency screen would read now, with where they come from; none (and the
// screen's message on `err`) when there are none.
std::optional<RateTable> LoadRates(const RateSource& source, std::ostream& err) {
  RateTable rates(source.file);
  StreamRateReport report(err);
  if (rates.LoadAndReport(report)) return rates;
  // The line to mend, as compilers name one.
  if (const auto& problem = rates.Problem()) {
    err << "velmora-cli: " << source.file.string() << ':' << problem->lineNumber << ": "
        << CliQuoted(ToUtf8(problem->line)) << ": " << RateLineFaultText(problem->fault) << '\n';
  }
  return std::nullopt;
}

std::string DateText(const RateDate& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

int ListRates(std::ostream& out, std::ostream& err) {
  const RateSource source = FindRateSource(CurrencyFolders());
  const auto rates = LoadRates(source, err);
  if (!rates) return kCliRefused;
  out << DateText(rates->Date()) << '\t' << source.file.string() << '\t'
      << ToUtf8(RateSourceText(source)) << '\n';
  for (const auto& [code, text] : rates->AllRateTexts()) {
    out << ToUtf8(code) << '\t' << ToUtf8(text) << '\n';
  }
  return 0;
}

int DownloadRates(std::string_view url, std::ostream& err) {
  const bool saved = RunRateFetchProgram(url, CurrencyFolders().documents);
  WriteRateMessage(err, saved ? kStrDownloaded : kStrDownloadFailed);
  return saved ? 0 : kCliIoError;
}

}  // namespace

int RunRates(CliCall& call) {
  static constexpr std::string_view kFlags[] = {"--download"};
  int status = 0;
  const auto parsed = ParseCliArguments(call.args, call.err, status, {.flags = kFlags});
  if (!parsed) return status;
  const bool download = parsed->Flag("--download");
  const std::size_t allowed = download ? 1 : 0;
  if (parsed->words.size() > allowed) {
    return CliFail(call.err, "unexpected argument " + CliQuoted(parsed->words[allowed]));
  }
  if (!download) return ListRates(call.out, call.err);
  const std::string url =
      parsed->words.empty() ? ToUtf8(kDefaultRateUrl) : std::string(parsed->words.front());
  return DownloadRates(url, call.err);
}

int RunCurrency(CliCall& call) {
  int status = 0;
  const auto parsed = ParseCliArguments(call.args, call.err, status);
  if (!parsed) return status;
  const auto& words = parsed->words;
  static constexpr const char* kNames[] = {"AMOUNT", "FROM", "TO"};
  if (words.size() < 3) return CliFail(call.err, std::string("missing ") + kNames[words.size()]);
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (FromUtf8(words[i]).size() != 3) {
      return CliFail(call.err, "currency code " + CliQuoted(words[i]) + " is not 3 characters");
    }
  }
  const auto rates = LoadRates(FindRateSource(CurrencyFolders()), call.err);
  if (!rates) return kCliRefused;
  const std::u16string amountText = FromUtf8(words[0]);
  const double amount =
      ParseNumberText(std::u16string_view(amountText).substr(0, kAmountReadLength));
  const std::u16string source = FromUtf8(words[1]);
  for (std::size_t i = 2; i < words.size(); ++i) {
    const std::u16string target = FromUtf8(words[i]);
    // As the rows show a factor after a change of currency: not rounded, 0 when unknown.
    const double factor = rates->Factor(source, target);
    call.out << ToUtf8(target) << '\t' << ToUtf8(FactorText(factor)) << '\t'
             << ToUtf8(FormatMoneyText(factor * amount, parsed->options.group, call.locale))
             << '\n';
  }
  return 0;
}

}  // namespace velmora
