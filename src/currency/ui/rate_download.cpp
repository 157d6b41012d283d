#include "currency/ui/rate_download.h"

#include <QNetworkReply>
#include <QPointer>
#include <QWidget>

#include "currency/net/rate_fetch.h"
#include "currency/net/rate_file_download.h"
#include "platform/full_screen_dialog.h"
#include "platform/message_box.h"
#include "platform/wait_cursor.h"
#include "resources/currency_resources.h"
#include "resources/frame_numbers.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

// The download ends with the page that started it: a close request, or the page done.
class PageStop : public FetchStop {
 public:
  explicit PageStop(FullScreenDialog* page) : page_(page), watched_(page) {}

  bool Requested() const override { return page_ && (!watched_ || !watched_->isRunning()); }

  void Watch(QNetworkReply& reply) const override {
    if (!watched_) return;
    QObject::connect(watched_, &FullScreenDialog::ended, &reply, &QNetworkReply::abort);
    QObject::connect(watched_, &QObject::destroyed, &reply, &QNetworkReply::abort);
  }

 private:
  FullScreenDialog* page_;
  QPointer<FullScreenDialog> watched_;
};

}  // namespace

DownloadResult RunRateDownload(QWidget& owner, const QString& url, const Folders& folders,
                               std::chrono::milliseconds timeLimit) {
  if (ShowMessage(&owner, LoadResourceString(kStrDownloadAsk), MessageIcon::Warning,
                  MessageButtons::OkCancel) != kIdOk) {
    return DownloadResult::Cancelled;
  }
  // The question box may have outlived a close request.
  FullScreenDialog* page = qobject_cast<FullScreenDialog*>(&owner);
  if (!page) page = FullScreenDialog::PageOf(&owner);
  const PageStop stop(page);
  if (stop.Requested()) return DownloadResult::Cancelled;
  owner.repaint();
  bool saved = false;
  {
    WaitCursor wait;
    saved = DownloadRateFile(url, folders, timeLimit, &stop);
  }
  if (stop.Requested()) return DownloadResult::Cancelled;
  if (!saved) {
    ShowMessage(&owner, LoadResourceString(kStrDownloadFailed), MessageIcon::Error);
    return DownloadResult::Failed;
  }
  ShowMessage(&owner, LoadResourceString(kStrDownloaded), MessageIcon::Information);
  return DownloadResult::Saved;
}

}  // namespace velmora
