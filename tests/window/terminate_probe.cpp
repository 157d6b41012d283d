#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "currency/ui/rate_download.h"
#include "datafile/folders.h"
#include "engine/system_locale.h"
#include "platform/full_screen_dialog.h"
#include "platform/message_box.h"
#include "platform/page_stack.h"
#include "platform/screen_context.h"
#include "platform/terminate_signal.h"
#include "settings/app_settings.h"
#include "settings/file_registry.h"
#include "shell/about_dialog.h"
#include "shell/main_frame.h"

namespace {

void Ready() {
  std::puts("ready");
  std::fflush(stdout);
}

}  // namespace

// Runs the main window as the program does over the settings file argv[1], changes a setting,
// then waits in the state argv[2] names for a stopping signal: "box" (a message box over the
// converter), "nested" (a message box over a page over the converter) or "download" (a running
// download through the program argv[3], which prints "ready" once it runs). Prints "ready" once
// that state is reached.
int main(int argc, char** argv) {
  using namespace velmora;
  if (argc < 3) return 2;
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  FileRegistry store{std::filesystem::path(argv[1])};
  AppSettings settings;
  settings.store = &store;
  SystemLocale locale;
  MainFrame frame(settings, locale, Folders{});
  ScreenContext context{settings, locale, frame.pages(), Folders{}, &LocalToday};
  if (argc > 3) context.rateFetchProgram = argv[3];
  const std::string state = argv[2];
  QObject::connect(&frame, &MainFrame::finished, &app, [] { QCoreApplication::exit(0); });
  CloseOnTerminateSignal(frame);
  frame.showFirst();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    FullScreenDialog* converter = frame.pages().top();
    if (!converter || !converter->isVisible()) return;
    poll.stop();
    settings.DeciSize = 7;
    if (state == "box") {
      QTimer::singleShot(100, &Ready);
      ShowMessage(converter, u"box", MessageIcon::Information);
    } else if (state == "nested") {
      AboutDialog about(context);
      frame.pages().setPageStartedHook([](FullScreenDialog& page) {
        QTimer::singleShot(100, &Ready);
        ShowMessage(&page, u"nested box", MessageIcon::Information);
      });
      about.execOver(*converter);
    } else if (state == "download") {
      // The question is answered as soon as it shows; the helper reports the running download.
      QTimer::singleShot(100, [] {
        if (QWidget* box = QApplication::activeModalWidget()) static_cast<QDialog*>(box)->accept();
      });
      RunRateDownload(*converter, QStringLiteral("http://127.0.0.1:9/rates"), context);
    }
  });
  poll.start(5);
  return app.exec();
}
