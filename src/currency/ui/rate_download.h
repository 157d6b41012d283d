#pragma once

#include <QString>
#include <chrono>

class QWidget;

namespace velmora {

struct Folders;

enum class DownloadResult { Cancelled, Failed, Saved };

// Asks with message 22, then downloads under the wait cursor (DownloadRateFile) into
// `folders.documents`; then message 23, or 24 on any failure (the old file stays as it was). When
// the owner's page ends meanwhile, the download stops at once and no message follows (Cancelled).
DownloadResult RunRateDownload(QWidget& owner, const QString& url, const Folders& folders,
                               std::chrono::milliseconds timeLimit);

}  // namespace velmora
