#include "currency/ui/rate_download.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "currency/rate_file_check.h"
#include "currency/ui/rate_files.h"
#include "platform/full_screen_dialog.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "platform/wait_cursor.h"
#include "resources/currency_resources.h"
#include "resources/frame_numbers.h"
#include "resources/string_table.h"
#include "shell/folders.h"

namespace velmora {

namespace {

// Removes the temporary file however the download ends.
class TempFileGuard {
 public:
  explicit TempFileGuard(QString path) : path_(std::move(path)) {}
  ~TempFileGuard() { QFile::remove(path_); }
  TempFileGuard(const TempFileGuard&) = delete;
  TempFileGuard& operator=(const TempFileGuard&) = delete;

 private:
  QString path_;
};

bool IsWebAddress(const QUrl& url) {
  return url.isValid() && !url.host().isEmpty() &&
         (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

bool WriteAll(QFile& file, const QByteArray& bytes) {
  return file.write(bytes) == bytes.size();
}

// Makes `path` a new file of the user's own and opens it: whatever stood under the name before
// (a symbolic link above all) is removed, not written through.
bool CreateFresh(QFile& file, const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  if (::unlink(name.constData()) != 0 && errno != ENOENT) return false;
  const int fd =
      ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  if (file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) return true;
  ::close(fd);
  return false;
}

// Renames `from` over `to` in one step, after its bytes have reached the disk.
bool ReplaceFile(const QString& from, const QString& to) {
  std::error_code error;
  std::filesystem::rename(from.toStdU16String(), to.toStdU16String(), error);
  return !error;
}

}  // namespace

bool FetchRateFile(const QString& address, const QString& path, std::chrono::milliseconds timeLimit,
                   FullScreenDialog* page) {
  const QPointer<FullScreenDialog> watched(page);
  const auto pageEnded = [&] { return page && (!watched || !watched->isRunning()); };
  const QUrl url(address);
  if (!IsWebAddress(url) || pageEnded()) return false;
  QFile file;
  if (!CreateFresh(file, path)) return false;

  QNetworkAccessManager manager;
  manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkRequest request(url);
  request.setMaximumRedirectsAllowed(kDownloadRedirectLimit);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  QNetworkReply* reply = manager.get(request);

  bool tooLong = false;
  bool writeFailed = false;
  bool timedOut = false;
  qint64 received = 0;
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
    const QByteArray chunk = reply->readAll();
    received += chunk.size();
    if (received > kDownloadSizeLimit) {
      tooLong = true;
      reply->abort();
    } else if (!WriteAll(file, chunk)) {
      writeFailed = true;
      reply->abort();
    }
  });
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, reply, [&] {
    timedOut = true;
    reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  if (page) {
    QObject::connect(page, &FullScreenDialog::ended, reply, &QNetworkReply::abort);
    QObject::connect(page, &QObject::destroyed, reply, &QNetworkReply::abort);
  }
  timer.start(timeLimit);
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  timer.stop();

  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const bool answered = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
  if (answered && !tooLong && !writeFailed) {
    const QByteArray rest = reply->readAll();
    received += rest.size();
    tooLong = received > kDownloadSizeLimit;
    if (!tooLong) writeFailed = !WriteAll(file, rest);
  }
  reply->deleteLater();
  if (!answered || tooLong || writeFailed || timedOut || pageEnded()) return false;
  if (!file.flush() || ::fsync(file.handle()) != 0) return false;
  file.close();

  QFile written(path);
  if (!written.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = written.readAll();
  return LooksLikeRateFile(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

DownloadResult RunRateDownload(QWidget& owner, const QString& url, const Folders& folders,
                               std::chrono::milliseconds timeLimit) {
  if (ShowMessage(&owner, LoadResourceString(kStrDownloadAsk), MessageIcon::Warning,
                  MessageButtons::OkCancel) != kIdOk) {
    return DownloadResult::Cancelled;
  }
  // The question box may have outlived a close request.
  FullScreenDialog* page = qobject_cast<FullScreenDialog*>(&owner);
  if (!page) page = FullScreenDialog::PageOf(&owner);
  const auto pageEnded = [page] { return page && !page->isRunning(); };
  if (pageEnded()) return DownloadResult::Cancelled;
  owner.repaint();
  const QString temp = DownloadTempFile(folders);
  const QString target = DocumentsRateFile(folders);
  bool saved = false;
  {
    TempFileGuard guard(temp);
    WaitCursor wait;
    saved = QDir().mkpath(ToQString(folders.documents.u16string())) &&
            FetchRateFile(url, temp, timeLimit, page) && ReplaceFile(temp, target);
  }
  if (pageEnded()) return DownloadResult::Cancelled;
  if (!saved) {
    ShowMessage(&owner, LoadResourceString(kStrDownloadFailed), MessageIcon::Error);
    return DownloadResult::Failed;
  }
  ShowMessage(&owner, LoadResourceString(kStrDownloaded), MessageIcon::Information);
  return DownloadResult::Saved;
}

}  // namespace velmora
