#pragma once

#include <QString>

class QWidget;

namespace velmora {

struct ScreenContext;

enum class DownloadResult { Cancelled, Failed, Saved };

// Asks with message 22, then downloads under the wait cursor into the context's documents
// folder, through the download program (velmora-rate-fetch, within the context's time limit);
// then message 23, or 24 on any failure (the old file stays as it was). When the owner's page
// ends meanwhile, the download stops at once and no message follows (Cancelled).
DownloadResult RunRateDownload(QWidget& owner, const QString& url, const ScreenContext& context);

}  // namespace velmora
