#pragma once

#include <QString>
#include <chrono>
#include <cstdint>

class QWidget;

namespace velmora {

class FullScreenDialog;
struct Folders;

inline constexpr std::int64_t kDownloadSizeLimit = 1 << 20;
inline constexpr int kDownloadRedirectLimit = 3;

// Fetches `url` (http or https only) into `file`. True only for a success status whose body,
// within `timeLimit` and the size limit, can stand as the rate file; `file` may be left behind
// either way. The window keeps painting meanwhile, but takes no input. When `page` is given, the
// transfer is dropped as soon as the page ends (a close request) and the answer is false.
bool FetchRateFile(const QString& url, const QString& file, std::chrono::milliseconds timeLimit,
                   FullScreenDialog* page = nullptr);

enum class DownloadResult { Cancelled, Failed, Saved };

// Asks with message 22, downloads into the temporary file and, when the answer is a rate file,
// puts it in place of the rate file in `folders.documents`; then message 23, or 24 on any failure
// (the old file stays as it was). The temporary file is gone afterwards. When the owner's page
// ends meanwhile, the download stops at once and no message follows (Cancelled).
DownloadResult RunRateDownload(QWidget& owner, const QString& url, const Folders& folders,
                               std::chrono::milliseconds timeLimit);

}  // namespace velmora
