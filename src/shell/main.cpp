#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "datafile/documents_folder.h"
#include "datafile/folders.h"
#include "engine/system_locale.h"
#include "platform/font_config_load.h"
#include "platform/program_icon.h"
#include "platform/program_translation.h"
#include "platform/qt_text.h"
#include "platform/single_instance.h"
#include "platform/startup_probe.h"
#include "platform/terminate_signal.h"
#include "resources/string_table.h"
#include "settings/app_settings.h"
#include "settings/file_registry.h"
#include "shell/converter_screen.h"
#include "shell/display_check.h"
#include "shell/main_frame.h"
#include "shell/settings_report.h"
#include "shell/start_query.h"

// The command line is a query to show on the converter ("100 km/h to mph"); a text that is no
// query is ignored.
int main(int argc, char** argv) {
  using namespace velmora;
  if (!HasDisplay(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                  std::getenv("WAYLAND_DISPLAY"))) {
    std::fputs(
        "velmora: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are unset); "
        "start it in a desktop session or set QT_QPA_PLATFORM=offscreen.\n",
        stderr);
    return 2;
  }
  FontConfigLoad fonts;
  QApplication app(argc, argv);
  fonts.Wait();
  app.setQuitOnLastWindowClosed(false);
  const QString title = ToQString(LoadResourceString(kStrTitle));
  app.setApplicationDisplayName(title);
  // Desktops match the window to its menu entry and icon by this name.
  app.setDesktopFileName(QStringLiteral("example.velmora.Standard"));
  app.setWindowIcon(WindowIcon());

  SingleInstance instance(title);
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  const SingleInstance::Outcome outcome = instance.Claim(arguments);
  if (outcome == SingleInstance::Outcome::OtherActivated) return 0;

  FileRegistry store(DefaultRegistryPath());
  ReportKeysLeftOut(store);
  AppSettings settings;
  settings.store = &store;
  SystemLocale locale(SystemLocale::Point::LocaleComma);

  const Folders folders{.data = {}, .documents = UserDocumentsFolder()};
  const ProgramTranslation translation(QLocale::system().uiLanguages(), folders);
  MainFrame frame(settings, locale, folders);
  ReportSaveFailureOnce(store, frame);
  if (const std::optional<PlainQuery> query = StartQuery(arguments, folders)) {
    frame.showQuery(*query);
  }
  instance.setActivationHandler([&frame, &folders](const QStringList& handed) {
    if (const std::optional<PlainQuery> query = StartQuery(handed, folders)) {
      frame.showQuery(*query);
    }
    frame.activate();
  });
  if (StartupProbeWanted()) {
    frame.onConverterMade = [](ConverterScreen& screen) {
      screen.onFirstPaint = ReportFirstPaintAndQuit;
    };
  }
  QObject::connect(&frame, &MainFrame::finished, &app, [] { QCoreApplication::exit(0); });
  CloseOnTerminateSignal(frame);
  frame.showFirst();
  return app.exec();
}
