// velmora-rate-fetch URL DOCUMENTS [MILLISECONDS]: the rate download of the currency screen, for
// velmora and velmora-cli. It is a program of its own so that only a download loads Qt's network
// stack, not every start of either. The time limit is 15 seconds unless given. SIGTERM or SIGINT
// stops the download as the screen's end does: the old rate file stays and the temporary file
// goes. The time limit is a deadline for the whole program, until the answer is in. Status 0 when
// the new rate file is in place, 1 otherwise; it prints nothing.
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QNetworkReply>
#include <QSocketNotifier>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
#include <thread>

#include "currency/net/rate_fetch.h"
#include "currency/net/rate_file_download.h"
#include "datafile/folders.h"
#include "engine/terminate_signal_pipe.h"

namespace {

constexpr int kFailed = 1;

// Ends the program with status 1 when the limit passes before the answer is in, whatever Qt's
// network thread is doing: caught in interim "100 Continue" answers or header lines without end,
// it neither heeds an abort nor lets the network stack end (Qt waits 5 s more for it). Nothing
// has been written by then, so the old rate file stays and there is no temporary file.
class Deadline {
 public:
  explicit Deadline(std::chrono::milliseconds limit)
      : thread_([this, end = std::chrono::steady_clock::now() + limit] {
          std::unique_lock lock(mutex_);
          if (!changed_.wait_until(lock, end, [this] { return disarmed_; })) ::_exit(kFailed);
        }) {}
  ~Deadline() {
    Disarm();
    thread_.join();
  }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;

  // Once the answer is in, writing it is not cut short; should the deadline be passing just then,
  // the program ends with it.
  void Disarm() {
    {
      const std::lock_guard lock(mutex_);
      disarmed_ = true;
    }
    changed_.notify_one();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool disarmed_ = false;
  std::thread thread_;
};

// A stop signal aborts the answer being received; the deadline holds until it is in.
class SignalStop : public velmora::FetchStop {
 public:
  SignalStop(QSocketNotifier& notifier, Deadline& deadline)
      : notifier_(notifier), deadline_(deadline) {}
  bool Requested() const override { return velmora::TerminateSignalled(); }
  void Watch(QNetworkReply& reply) const override {
    QObject::connect(&notifier_, &QSocketNotifier::activated, &reply, [&reply] {
      velmora::DrainTerminateSignal();
      reply.abort();
    });
  }
  void Fetched() const override { deadline_.Disarm(); }

 private:
  QSocketNotifier& notifier_;
  Deadline& deadline_;
};

// What the whole download may take: Qt's HTTP reader can take in a chunk announced as huge
// faster than it looks at the read buffer's size, so the process itself is bounded. A good
// answer needs a few MiB; the size limit of the body is 1 MiB.
constexpr rlim_t kDataBytes = 48 << 20;
// Each thread's stack counts against that bound; Qt's network threads need little.
constexpr std::size_t kThreadStackBytes = 1 << 20;

[[noreturn]] void FailQuietly() {
  ::_exit(kFailed);
}

// Memory running out ends the download as any failure does: status 1, the old rate file kept
// (the temporary file is written only once the whole body is in).
bool BoundMemory() {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return false;
  const bool stack = pthread_attr_setstacksize(&attributes, kThreadStackBytes) == 0 &&
                     pthread_setattr_default_np(&attributes) == 0;
  pthread_attr_destroy(&attributes);
  if (!stack) return false;
#ifndef __SANITIZE_ADDRESS__
  // AddressSanitizer's shadow memory alone is far more than the bound.
  const rlimit limit{kDataBytes, kDataBytes};
  if (::setrlimit(RLIMIT_DATA, &limit) != 0) return false;
#endif
  std::set_new_handler(FailQuietly);
  std::set_terminate(FailQuietly);
  // Qt's word on a bad allocation it caught would reach the caller's terminal.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (!BoundMemory()) return kFailed;
  if (argc != 3 && argc != 4) return 2;
  std::chrono::milliseconds limit(15000);
  if (argc == 4) {
    bool number = false;
    limit = std::chrono::milliseconds(QString::fromLatin1(argv[3]).toLongLong(&number));
    if (!number || limit.count() <= 0) return 2;
  }
  Deadline deadline(limit);
  QCoreApplication app(argc, argv);
  const int signalSocket = velmora::TerminateSignalSocket();
  if (signalSocket < 0) return 1;
  QSocketNotifier notifier(signalSocket, QSocketNotifier::Read);
  const SignalStop stop(notifier, deadline);
  const velmora::Folders folders{{}, std::filesystem::path(argv[2])};
  const bool saved =
      velmora::DownloadRateFile(QString::fromLocal8Bit(argv[1]), folders, limit, &stop);
  return saved ? 0 : 1;
}
