#include "currency/net/rate_file_download.h"

#include <fcntl.h>
#include <unistd.h>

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

// Removes a temporary file however the download ends.
class TempFileGuard {
 public:
  explicit TempFileGuard(std::filesystem::path path) : path_(std::move(path)) {}
  ~TempFileGuard() { ::unlink(path_.c_str()); }
  TempFileGuard(const TempFileGuard&) = delete;
  TempFileGuard& operator=(const TempFileGuard&) = delete;

 private:
  std::filesystem::path path_;
};

// Makes `path` a new file of the user's own holding `bytes`, on the disk before it returns:
// whatever stood under the name before (a symbolic link above all) is removed, not written
// through.
bool WriteFresh(const std::filesystem::path& path, const QByteArray& bytes) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return false;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  QFile file;
  if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  return file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
}

// Renames `from` over `to` in one step.
bool ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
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
  const std::filesystem::path record = folders.documents / kRateRecordName;
  const std::string text =
      DownloadRecord(RecordedAddress(url).toStdU16String(), folders.documents / kRateFileName);
  const std::filesystem::path temp = std::filesystem::path(record) += ".tmp";
  TempFileGuard guard(temp);
  if (!text.empty() && WriteFresh(temp, QByteArray(text.data(), qsizetype(text.size())))) {
    ReplaceFile(temp, record);
  }
}

}  // namespace

bool DownloadRateFile(const QString& url, const Folders& folders,
                      std::chrono::milliseconds timeLimit, const FetchStop* stop) {
  const std::filesystem::path temp = folders.documents / kRateTempName;
  TempFileGuard guard(temp);
  std::error_code error;
  std::filesystem::create_directories(folders.documents, error);
  if (error) return false;
  const auto body = FetchBody(url, timeLimit, stop);
  if (!body) return false;
  if (stop) stop->Fetched();
  const auto rateFile = RateFileFromBody(*body);
  if (!rateFile || !WriteFresh(temp, *rateFile) ||
      !ReplaceFile(temp, folders.documents / kRateFileName)) {
    return false;
  }
  WriteRecord(url, folders);
  return true;
}

}  // namespace velmora
