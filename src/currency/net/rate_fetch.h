#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>

class QNetworkReply;

namespace velmora {

inline constexpr std::int64_t kDownloadSizeLimit = 1 << 20;
inline constexpr int kDownloadRedirectLimit = 3;

// What can end a fetch early, such as the screen that started it being closed.
class FetchStop {
 public:
  virtual ~FetchStop() = default;
  virtual bool Requested() const = 0;
  // Makes `reply` abort as soon as a stop is requested.
  virtual void Watch(QNetworkReply& reply) const = 0;
  // The whole body is in and the new file is about to be written: from here on the download
  // must not be cut short.
  virtual void Fetched() const {}
};

// The body of a success answer to `url` (http or https only), received within `timeLimit` and
// the size limit; none on any failure or when `stop` asks for an end meanwhile. Events are
// handled meanwhile, user input is not.
std::optional<QByteArray> FetchBody(const QString& url, std::chrono::milliseconds timeLimit,
                                    const FetchStop* stop = nullptr);

}  // namespace velmora
