#include "currency/ui/rate_download.h"

#include <QEventLoop>
#include <QPointer>
#include <QProcess>
#include <QWidget>

#include "datafile/data_file_path.h"
#include "platform/full_screen_dialog.h"
#include "platform/message_box.h"
#include "platform/screen_context.h"
#include "platform/wait_cursor.h"
#include "resources/currency_resources.h"
#include "resources/frame_numbers.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

bool Ended(const QPointer<FullScreenDialog>& page, bool hadPage) {
  return hadPage && (!page || !page->isRunning());
}

// Runs the download program and waits for it, handling events but not user input. When `page`
// ends meanwhile, the program is told to stop (it then removes its temporary file and leaves the
// old rate file alone) and the wait lasts until it has.
bool RunFetchProgram(const ScreenContext& context, const QString& url, FullScreenDialog* page) {
  const std::filesystem::path program = context.rateFetchProgram.empty()
                                            ? HelperProgramPath("velmora-rate-fetch")
                                            : context.rateFetchProgram;
  QProcess process;
  process.setProgram(QString::fromStdU16String(program.u16string()));
  // No shell: the address reaches the program as one argument, whatever it holds.
  process.setArguments({url, QString::fromStdU16String(context.folders.documents.u16string()),
                        QString::number(context.downloadTimeLimit.count())});
  process.setStandardInputFile(QProcess::nullDevice());
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  QEventLoop loop;
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
  if (page) {
    QObject::connect(page, &FullScreenDialog::ended, &process, &QProcess::terminate);
    QObject::connect(page, &QObject::destroyed, &process, &QProcess::terminate);
  }
  process.start();
  if (!process.waitForStarted()) return false;
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

}  // namespace

DownloadResult RunRateDownload(QWidget& owner, const QString& url, const ScreenContext& context) {
  if (ShowMessage(&owner, LoadResourceString(kStrDownloadAsk), MessageIcon::Warning,
                  MessageButtons::OkCancel) != kIdOk) {
    return DownloadResult::Cancelled;
  }
  // The question box may have outlived a close request.
  FullScreenDialog* page = qobject_cast<FullScreenDialog*>(&owner);
  if (!page) page = FullScreenDialog::PageOf(&owner);
  const QPointer<FullScreenDialog> watched(page);
  if (Ended(watched, page != nullptr)) return DownloadResult::Cancelled;
  owner.repaint();
  bool saved = false;
  {
    WaitCursor wait;
    saved = RunFetchProgram(context, url, page);
  }
  if (Ended(watched, page != nullptr)) return DownloadResult::Cancelled;
  if (!saved) {
    ShowMessage(&owner, LoadResourceString(kStrDownloadFailed), MessageIcon::Error);
    return DownloadResult::Failed;
  }
  ShowMessage(&owner, LoadResourceString(kStrDownloaded), MessageIcon::Information);
  return DownloadResult::Saved;
}

}  // namespace velmora
