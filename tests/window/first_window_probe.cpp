#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "datafile/folders.h"
#include "engine/system_locale.h"
#include "platform/full_screen_dialog.h"
#include "platform/page_stack.h"
#include "platform/soft_key_bar.h"
#include "settings/app_settings.h"
#include "settings/file_registry.h"
#include "shell/main_frame.h"

namespace {

void Print(const char* what, const QRect& r) {
  std::printf("%s %d %d %d %d\n", what, r.x(), r.y(), r.width(), r.height());
}

}  // namespace

// Shows the main window as the program does, once the converter screen runs prints the screen's
// free area, the window with its frame, the window's inside and the soft keys (global
// coordinates, logical pixels), and quits. The settings live only in memory.
int main(int argc, char** argv) {
  using namespace velmora;
  QApplication app(argc, argv);
  FileRegistry store{std::filesystem::path{}};
  AppSettings settings;
  settings.store = &store;
  SystemLocale locale;
  MainFrame frame(settings, locale, Folders{});
  frame.showFirst();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&frame, &poll] {
    FullScreenDialog* page = frame.pages().top();
    if (!page || !page->menuBar() || !page->isVisible()) return;
    poll.stop();
    Print("available", frame.screen()->availableGeometry());
    Print("frame", frame.frameGeometry());
    Print("window", QRect(frame.mapToGlobal(QPoint(0, 0)), frame.size()));
    const SoftKeyBar& keys = *page->menuBar();
    Print("softkeys", QRect(keys.mapToGlobal(QPoint(0, 0)), keys.size()));
    std::fflush(stdout);
    QCoreApplication::exit(0);
  });
  poll.start(5);
  return app.exec();
}
