#include "currency/net/euro_feed.h"

#include <QXmlStreamReader>
#include <vector>

#include "currency/euro_rates_file.h"
#include "currency/rate_file_check.h"

namespace velmora {

namespace {

constexpr QStringView kEnvelopeNamespace = u"http://www.gesmes.org/xml/2002-08-01";
constexpr QStringView kCubeNamespace = u"http://www.ecb.int/vocabulary/2002-08-01/eurofxref";

bool IsCube(const QXmlStreamReader& xml) {
  return xml.name() == u"Cube" && xml.namespaceUri() == kCubeNamespace;
}

std::u16string Attribute(const QXmlStreamReader& xml, QLatin1String name) {
  return xml.attributes().value(name).toString().toStdU16String();
}

std::string_view View(const QByteArray& bytes) {
  return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

std::optional<std::string> EuroFeedRateFile(const QByteArray& body) {
  QXmlStreamReader xml(body);
  if (!xml.readNextStartElement() || xml.name() != u"Envelope" ||
      xml.namespaceUri() != kEnvelopeNamespace) {
    return std::nullopt;
  }
  std::optional<std::u16string> day;
  std::vector<EuroQuote> quotes;
  // Depth of the first dated Cube while inside it; the feeds list their newest day first.
  int depth = 1;
  int dayDepth = 0;
  bool dayDone = false;
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::StartElement:
        ++depth;
        if (!IsCube(xml) || dayDone) break;
        if (xml.attributes().hasAttribute(QLatin1String("time"))) {
          if (dayDepth != 0) return std::nullopt;  // a day inside a day is no feed
          day = Attribute(xml, QLatin1String("time"));
          dayDepth = depth;
        } else if (dayDepth != 0 && xml.attributes().hasAttribute(QLatin1String("currency"))) {
          quotes.push_back(
              {Attribute(xml, QLatin1String("currency")), Attribute(xml, QLatin1String("rate"))});
        }
        break;
      case QXmlStreamReader::EndElement:
        if (depth == dayDepth) {
          dayDone = true;
          dayDepth = 0;
        }
        --depth;
        break;
      default:
        break;
    }
  }
  // A body cut short ends in an error too: only a whole document counts.
  if (xml.hasError() || !day) return std::nullopt;
  return EuroRatesFileText(*day, quotes);
}

std::optional<QByteArray> RateFileFromBody(const QByteArray& body) {
  if (const auto converted = EuroFeedRateFile(body)) {
    if (!LooksLikeRateFile(*converted)) return std::nullopt;
    return QByteArray(converted->data(), static_cast<qsizetype>(converted->size()));
  }
  if (!LooksLikeRateFile(View(body))) return std::nullopt;
  return body;
}

}  // namespace velmora
