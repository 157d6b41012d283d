// velmora-rate-fetch URL DOCUMENTS [MILLISECONDS]: the rate download of the currency screen, for
// velmora and velmora-cli. It is a program of its own so that only a download loads Qt's network
// stack, not every start of either. The time limit is 15 seconds unless given. SIGTERM or SIGINT
// stops the download as the screen's end does: the old rate file stays and the temporary file
// goes. Status 0 when the new rate file is in place, 1 otherwise; it prints nothing.
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QNetworkReply>
#include <QSocketNotifier>
#include <QString>
#include <chrono>
#include <csignal>

#include "currency/net/rate_fetch.h"
#include "currency/net/rate_file_download.h"
#include "datafile/folders.h"

namespace {

int signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t stopSignalled = 0;

void OnSignal(int) {
  stopSignalled = 1;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

// A stop signal aborts the answer being received.
class SignalStop : public velmora::FetchStop {
 public:
  explicit SignalStop(QSocketNotifier& notifier) : notifier_(notifier) {}
  bool Requested() const override { return stopSignalled != 0; }
  void Watch(QNetworkReply& reply) const override {
    QObject::connect(&notifier_, &QSocketNotifier::activated, &reply, &QNetworkReply::abort);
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
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return 1;
  QSocketNotifier notifier(signalPipe[1], QSocketNotifier::Read);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  const SignalStop stop(notifier);
  const velmora::Folders folders{{}, std::filesystem::path(argv[2])};
  const bool saved =
      velmora::DownloadRateFile(QString::fromLocal8Bit(argv[1]), folders, limit, &stop);
  return saved ? 0 : 1;
}
