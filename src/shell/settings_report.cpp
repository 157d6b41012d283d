#include "shell/settings_report.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdio>

#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "resources/shell_resources.h"
#include "resources/string_table.h"
#include "settings/file_registry.h"

namespace velmora {

namespace {

// Any bytes a path holds, shown: what is not text in the locale's encoding shows as U+FFFD.
QString ShownPath(const std::filesystem::path& path) {
  return QString::fromLocal8Bit(path.native());
}

}  // namespace

void ReportSaveFailureOnce(FileRegistry& store, QWidget& owner) {
  store.onWriteFailed = [&store, owner = QPointer<QWidget>(&owner),
                         reported = false](const std::error_code& error) mutable {
    if (reported) return;
    reported = true;
    const QString text = ToQString(LoadResourceString(kStrSettingsNotSaved))
                             .arg(ShownPath(store.file()), QString::fromLocal8Bit(error.message()));
    std::fprintf(stderr, "velmora: %s\n", text.toLocal8Bit().constData());
    if (owner) ShowMessage(owner, text.toStdU16String(), MessageIcon::Error);
  };
}

void ReportKeysLeftOut(const FileRegistry& store) {
  for (const std::size_t line : store.deepKeyLines()) {
    const QString text = ToQString(LoadResourceString(kStrSettingsKeyTooDeep))
                             .arg(ShownPath(store.file()))
                             .arg(line)
                             .arg(kMaxKeyDepth);
    std::fprintf(stderr, "velmora: %s\n", text.toLocal8Bit().constData());
  }
}

}  // namespace velmora
