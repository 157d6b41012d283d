#include "currency/net/rate_fetch.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace velmora {

namespace {

// What Qt may hold of the body between two reads; unbounded, a fast server fills memory long
// before the size limit is looked at.
constexpr qint64 kReadBufferBytes = 64 << 10;

bool IsWebAddress(const QUrl& url) {
  return url.isValid() && !url.host().isEmpty() &&
         (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

}  // namespace

std::optional<QByteArray> FetchBody(const QString& address, std::chrono::milliseconds timeLimit,
                                    const FetchStop* stop) {
  const auto stopped = [stop] { return stop && stop->Requested(); };
  const QUrl url(address);
  if (!IsWebAddress(url) || stopped()) return std::nullopt;

  QNetworkAccessManager manager;
  manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkRequest request(url);
  request.setMaximumRedirectsAllowed(kDownloadRedirectLimit);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  // Qt unpacks a compressed body unchecked up to this size; beyond it, a body that unpacks to
  // far more than it weighs is an error.
  request.setDecompressedSafetyCheckThreshold(kDownloadSizeLimit);
  QNetworkReply* reply = manager.get(request);
  reply->setReadBufferSize(kReadBufferBytes);

  QByteArray body;
  bool tooLong = false;
  bool timedOut = false;
  const auto refuse = [&] {
    tooLong = true;
    reply->abort();
  };
  const auto take = [&] {
    body += reply->readAll();
    if (body.size() > kDownloadSizeLimit) refuse();
  };
  QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > kDownloadSizeLimit) refuse();
  });
  QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
  QEventLoop loop;
  // An error ends the fetch at once: after some, such as a body that unpacks without bound, the
  // reply would only finish when the server closes the connection.
  QObject::connect(reply, &QNetworkReply::errorOccurred, &loop, &QEventLoop::quit);
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, reply, [&] {
    timedOut = true;
    reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  if (stop) stop->Watch(*reply);
  timer.start(timeLimit);
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  timer.stop();
  if (!reply->isFinished()) reply->abort();

  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const bool answered = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
  if (answered && !tooLong) take();
  reply->deleteLater();
  if (!answered || tooLong || timedOut || stopped()) return std::nullopt;
  return body;
}

}  // namespace velmora
