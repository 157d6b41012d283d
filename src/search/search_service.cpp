#include "search/search_service.h"

#include <QCoreApplication>
#include <QDBusMetaType>
#include <QFileInfo>

#include "search/desktop_clipboard.h"
#include "search/gnome_search_provider.h"
#include "search/krunner_runner.h"
#include "search/program_launcher.h"

namespace velmora {

namespace {

// The program beside this one (the build tree), else in bin beside libexec/velmora.
QString ProgramPath() {
  const QString folder = QCoreApplication::applicationDirPath();
  for (const QString& path :
       {folder + QStringLiteral("/velmora"), folder + QStringLiteral("/../../bin/velmora")}) {
    if (QFileInfo(path).isExecutable()) return QFileInfo(path).canonicalFilePath();
  }
  return {};
}

}  // namespace

SearchService::SearchService(QDBusConnection bus, Folders folders, std::chrono::milliseconds idle)
    : bus_(std::move(bus)),
      answers_(std::move(folders)),
      clipboard_(new DesktopClipboard(bus_, this)),
      launcher_(new ProgramLauncher(ProgramPath(), this)) {
  idleTimer_.setSingleShot(true);
  idleTimer_.setInterval(idle);
  connect(&idleTimer_, &QTimer::timeout, this, &SearchService::idle);
}

bool SearchService::Start() {
  RegisterKRunnerTypes();
  qDBusRegisterMetaType<QList<QVariantMap>>();
  auto* gnome = new GnomeSearchProvider(*this);
  auto* krunner = new KRunnerRunner(*this);
  if (!bus_.registerObject(QString::fromLatin1(kGnomeSearchPath), gnome,
                           QDBusConnection::ExportAllSlots) ||
      !bus_.registerObject(QString::fromLatin1(kKRunnerPath), krunner,
                           QDBusConnection::ExportAllSlots)) {
    return false;
  }
  // A session that ends takes the bus with it; nothing is left to answer then.
  bus_.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
               QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"), this,
               SIGNAL(idle()));
  if (!bus_.registerService(QString::fromLatin1(kSearchServiceName))) return false;
  idleTimer_.start();
  return true;
}

SearchAnswers& SearchService::answers() {
  idleTimer_.start();
  return answers_;
}

void SearchService::Copy(const QString& text) {
  idleTimer_.start();
  clipboard_->Copy(text);
}

void SearchService::OpenProgram(const QString& query) {
  idleTimer_.start();
  launcher_->Open(query);
}

}  // namespace velmora
