#pragma once

#include <QByteArray>
#include <optional>
#include <string>

namespace velmora {

// The rate file made from the euro reference rates feed of the European Central Bank
// (eurofxref-daily.xml: a gesmes Envelope whose Cube holds a Cube with a time attribute holding a
// Cube per currency): the day and the quotes of its first dated Cube. None when `body` is not
// that feed, or is malformed or cut short, or lacks the day or a valid rate.
std::optional<std::string> EuroFeedRateFile(const QByteArray& body);

// What a downloaded body gives as the rate file: the body itself when it is a rate file, or the
// rate file made from the euro reference rates feed; none when it is neither or fails the rate
// file's checks.
std::optional<QByteArray> RateFileFromBody(const QByteArray& body);

}  // namespace velmora
