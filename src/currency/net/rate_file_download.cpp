#include "currency/net/rate_file_download.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QUrl>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "currency/net/euro_feed.h"
#include "currency/net/rate_fetch.h"
#include "currency/rate_source.h"
#include "datafile/folders.h"

namespace velmora {

namespace {

QString InDocuments(const Folders& folders, const char* name) {
  return QString::fromStdU16String((folders.documents / name).u16string());
}

// Removes a temporary file however the download ends.
class TempFileGuard {
 public:
  explicit TempFileGuard(QString path) : path_(std::move(path)) {}
  ~TempFileGuard() { QFile::remove(path_); }
  TempFileGuard(const TempFileGuard&) = delete;
  TempFileGuard& operator=(const TempFileGuard&) = delete;

 private:
  QString path_;
};

// Makes `path` a new file of the user's own holding `bytes`, on the disk before it returns:
// whatever stood under the name before (a symbolic link above all) is removed, not written
// through.
bool WriteFresh(const QString& path, const QByteArray& bytes) {
  const QByteArray name = QFile::encodeName(path);
  if (::unlink(name.constData()) != 0 && errno != ENOENT) return false;
  const int fd =
      ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  QFile file;
  if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  return file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
}

// Renames `from` over `to` in one step.
bool ReplaceFile(const QString& from, const QString& to) {
  std::error_code error;
  std::filesystem::rename(from.toStdU16String(), to.toStdU16String(), error);
  return !error;
}

// A stored address names where the rates came from and nothing more: no user name, password,
// query or fragment, which may hold secrets.
QString RecordedAddress(const QString& url) {
  return QUrl(url).toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment |
                            QUrl::FullyEncoded);
}

// Failing to keep the record only makes About Rates name the documents folder's file.
void WriteRecord(const QString& url, const Folders& folders) {
  const QString record = InDocuments(folders, kRateRecordName);
  const std::string text =
      DownloadRecord(RecordedAddress(url).toStdU16String(), folders.documents / kRateFileName);
  const QString temp = record + QStringLiteral(".tmp");
  TempFileGuard guard(temp);
  if (!text.empty() && WriteFresh(temp, QByteArray(text.data(), qsizetype(text.size())))) {
    ReplaceFile(temp, record);
  }
}

}  // namespace

bool DownloadRateFile(const QString& url, const Folders& folders,
                      std::chrono::milliseconds timeLimit, const FetchStop* stop) {
  const QString temp = InDocuments(folders, kRateTempName);
  TempFileGuard guard(temp);
  if (!QDir().mkpath(QString::fromStdU16String(folders.documents.u16string()))) return false;
  const auto body = FetchBody(url, timeLimit, stop);
  if (!body) return false;
  if (stop) stop->Fetched();
  const auto rateFile = RateFileFromBody(*body);
  if (!rateFile || !WriteFresh(temp, *rateFile) ||
      !ReplaceFile(temp, InDocuments(folders, kRateFileName))) {
    return false;
  }
  WriteRecord(url, folders);
  return true;
}

}  // namespace velmora
