#include "currency/rate_source.h"

#include <cstdint>
#include <optional>
#include <system_error>

#include "datafile/data_file.h"
#include "datafile/folders.h"
#include "engine/utf8.h"
#include "resources/currency_resources.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

constexpr std::size_t kDigestDigits = 16;

// FNV-1a over the UTF-16 units of the file's text: only tells whether the text is still the one
// recorded, it guards against nothing else.
std::optional<std::uint64_t> TextDigest(const std::filesystem::path& file) {
  const auto text = ReadDataText(file);
  if (!text) return std::nullopt;
  std::uint64_t digest = 0xcbf29ce484222325u;
  for (const char16_t unit : *text) {
    for (const unsigned byte : {unit & 0xFFu, unsigned(unit) >> 8}) {
      digest = (digest ^ byte) * 0x100000001b3u;
    }
  }
  return digest;
}

std::u16string DigestText(std::uint64_t digest) {
  constexpr char16_t kHex[] = u"0123456789abcdef";
  std::u16string text(kDigestDigits, u'0');
  for (std::size_t i = kDigestDigits; i-- > 0; digest >>= 4) text[i] = kHex[digest & 0xF];
  return text;
}

// The address of the record beside `rateFile`, when it was made for the text the file holds now.
std::u16string RecordedAddress(const std::filesystem::path& record,
                               const std::filesystem::path& rateFile) {
  const auto text = ReadDataText(record);
  if (!text) return {};
  DataLines lines(*text);
  const auto digest = lines.Next();
  const auto address = lines.Next();
  if (!digest || !address) return {};
  const auto actual = TextDigest(rateFile);
  if (!actual || *digest != DigestText(*actual)) return {};
  return std::u16string(*address);
}

}  // namespace

RateSource FindRateSource(const Folders& folders) {
  const std::filesystem::path documents = folders.documents / kRateFileName;
  std::error_code error;
  if (!std::filesystem::exists(documents, error)) {
    return {folders.DataFile(kRateFileName), RateOrigin::Shipped, {}};
  }
  std::u16string address = RecordedAddress(folders.documents / kRateRecordName, documents);
  const RateOrigin origin = address.empty() ? RateOrigin::Documents : RateOrigin::Downloaded;
  return {documents, origin, std::move(address)};
}

std::string DownloadRecord(std::u16string_view address, const std::filesystem::path& rateFile) {
  const auto digest = TextDigest(rateFile);
  if (!digest) return {};
  const std::u16string digestText = DigestText(*digest);
  std::string record(digestText.begin(), digestText.end());
  record += "\r\n";
  record += ToUtf8(address) + "\r\n";
  return record;
}

std::u16string RateSourceText(const RateSource& source) {
  switch (source.origin) {
    case RateOrigin::Shipped:
      return std::u16string(LoadResourceString(kStrRatesShipped));
    case RateOrigin::Documents:
      return std::u16string(LoadResourceString(kStrRatesInDocuments));
    case RateOrigin::Downloaded:
      return std::u16string(LoadResourceString(kStrRatesDownloaded)) + source.address;
  }
  return {};
}

}  // namespace velmora
