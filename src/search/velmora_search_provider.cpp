#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <chrono>
#include <cstdio>

#include "datafile/documents_folder.h"
#include "search/search_service.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kIdleTime = 30s;

// The data files beside the program (the build tree), else in share/velmora beside
// libexec/velmora, else wherever the data lookup finds them.
std::filesystem::path DataFolder() {
  const QDir folder(QCoreApplication::applicationDirPath());
  for (const QString& candidate : {QStringLiteral("."), QStringLiteral("../../share/velmora")}) {
    const QString path = folder.filePath(candidate);
    if (QFileInfo::exists(path + QStringLiteral("/CurrencyCode.dat"))) {
      return QDir::cleanPath(path).toStdU16String();
    }
  }
  return {};
}

}  // namespace

// Started by D-Bus. "--idle-seconds N" ends it after N seconds without a call (30 without).
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::chrono::milliseconds idle = kIdleTime;
  const QStringList arguments = app.arguments();
  if (arguments.size() == 3 && arguments[1] == QStringLiteral("--idle-seconds")) {
    bool number = false;
    const int seconds = arguments[2].toInt(&number);
    if (!number || seconds <= 0) {
      std::fputs("velmora-search-provider: --idle-seconds takes a whole number above 0\n", stderr);
      return 2;
    }
    idle = std::chrono::seconds(seconds);
  } else if (arguments.size() != 1) {
    std::fputs("usage: velmora-search-provider [--idle-seconds N]\n", stderr);
    return 2;
  }
  velmora::SearchService service(QDBusConnection::sessionBus(),
                                 {DataFolder(), velmora::UserDocumentsFolder()}, idle);
  QObject::connect(&service, &velmora::SearchService::idle, &app, &QCoreApplication::quit);
  if (!service.Start()) {
    std::fputs("velmora-search-provider: cannot take its name on the session bus\n", stderr);
    return 1;
  }
  return app.exec();
}
