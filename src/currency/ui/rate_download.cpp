#include "currency/ui/rate_download.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QEventLoop>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <string>

#include "datafile/data_file_path.h"
#include "platform/full_screen_dialog.h"
#include "platform/message_box.h"
#include "platform/screen_context.h"
#include "platform/wait_cursor.h"
#include "resources/currency_resources.h"
#include "resources/frame_numbers.h"
#include "resources/string_table.h"

extern char** environ;

namespace velmora {

namespace {

bool Ended(const QPointer<FullScreenDialog>& page, bool hadPage) {
  return hadPage && (!page || !page->isRunning());
}

// Runs the download program and waits for it, handling events but not user input. When `page`
// ends meanwhile, the program is told to stop (it then removes its temporary file and leaves the
// old rate file alone) and the wait lasts until it has. Its paths reach it as the bytes they are:
// a documents folder whose name is no UTF-8 text has no QString, so QProcess can't pass it.
bool RunFetchProgram(const ScreenContext& context, const QString& url, FullScreenDialog* page) {
  const std::filesystem::path program = context.rateFetchProgram.empty()
                                            ? HelperProgramPath("velmora-rate-fetch")
                                            : context.rateFetchProgram;
  // No shell: the address reaches the program as one argument, whatever it holds.
  std::string args[] = {program.native(), url.toStdString(), context.folders.documents.native(),
                        std::to_string(context.downloadTimeLimit.count())};
  char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(), nullptr};
  // The program holds the write end of this pipe until it ends; the read end then says so. Until
  // the write end is closed here, no event runs, so no other program inherits it.
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return false;
  ::fcntl(ends[1], F_SETFD, 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t child = 0;
  const bool started = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  if (!started) {
    ::close(ends[0]);
    return false;
  }
  {
    QSocketNotifier ended(ends[0], QSocketNotifier::Read);
    QEventLoop loop;
    QObject::connect(&ended, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    if (page) {
      const auto terminate = [child] { ::kill(child, SIGTERM); };
      QObject::connect(page, &FullScreenDialog::ended, &ended, terminate);
      QObject::connect(page, &QObject::destroyed, &ended, terminate);
    }
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  ::close(ends[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
