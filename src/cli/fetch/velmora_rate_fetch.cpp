// velmora-rate-fetch URL DOCUMENTS [MILLISECONDS]: the rate download of the currency screen, for
// velmora and velmora-cli. It is a program of its own so that only a download loads Qt's network
// stack, not every start of either. The time limit is 15 seconds unless given. SIGTERM or SIGINT
// stops the download as the screen's end does: the old rate file stays and the temporary file
// goes. Status 0 when the new rate file is in place, 1 otherwise; it prints nothing.
#include <QCoreApplication>
#include <QNetworkReply>
#include <QSocketNotifier>
#include <QString>
#include <chrono>

#include "currency/net/rate_fetch.h"
#include "currency/net/rate_file_download.h"
#include "datafile/folders.h"
#include "engine/terminate_signal_pipe.h"

namespace {

// A stop signal aborts the answer being received.
class SignalStop : public velmora::FetchStop {
 public:
  explicit SignalStop(QSocketNotifier& notifier) : notifier_(notifier) {}
  bool Requested() const override { return velmora::TerminateSignalled(); }
  void Watch(QNetworkReply& reply) const override {
    QObject::connect(&notifier_, &QSocketNotifier::activated, &reply, [&reply] {
      velmora::DrainTerminateSignal();
      reply.abort();
    });
  }

 private:
  QSocketNotifier& notifier_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) return 2;
  std::chrono::milliseconds limit(15000);
  if (argc == 4) {
    bool number = false;
    limit = std::chrono::milliseconds(QString::fromLatin1(argv[3]).toLongLong(&number));
    if (!number || limit.count() <= 0) return 2;
  }
  QCoreApplication app(argc, argv);
  const int signalSocket = velmora::TerminateSignalSocket();
  if (signalSocket < 0) return 1;
  QSocketNotifier notifier(signalSocket, QSocketNotifier::Read);
  const SignalStop stop(notifier);
  const velmora::Folders folders{{}, std::filesystem::path(argv[2])};
  const bool saved =
      velmora::DownloadRateFile(QString::fromLocal8Bit(argv[1]), folders, limit, &stop);
  return saved ? 0 : 1;
}
