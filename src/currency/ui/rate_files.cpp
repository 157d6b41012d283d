#include "currency/ui/rate_files.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <array>

#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "references/ref_data_file.h"
#include "resources/currency_resources.h"
#include "resources/string_table.h"
#include "shell/registry.h"

namespace velmora {

namespace {

constexpr char16_t kSettingsKey[] = u"Software\\VelmoraStd";

std::optional<RateFolders>& Override() {
  static std::optional<RateFolders> folders;
  return folders;
}

QString StringSetting(Registry* store, std::u16string_view name, const QString& fallback) {
  if (!store) return fallback;
  RegistryKey key(*store);
  if (key.Open(kCurrentUserKey, kSettingsKey) != kRegSuccess) return fallback;
  std::array<char16_t, 260> buffer{};
  if (key.ReadText(name, buffer) != kRegSuccess) return fallback;
  std::u16string_view text(buffer.data(), buffer.size());
  text = text.substr(0, text.find(u'\0'));
  return text.empty() ? fallback : ToQString(text);
}

}  // namespace

void OverrideRateFolders(std::optional<RateFolders> folders) {
  Override() = std::move(folders);
}

QString DocumentsFolder() {
  if (Override()) return Override()->documents;
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString DocumentsRateFile() {
  return DocumentsFolder() + QStringLiteral("/zqrCurRates.dat");
}

QString DownloadTempFile() {
  return DocumentsFolder() + QStringLiteral("/zqrCurRates.tmp");
}

std::filesystem::path RateFileToRead() {
  const QString documents = DocumentsRateFile();
  if (QFileInfo::exists(documents)) return documents.toStdU16String();
  return Override() ? Override()->bundled : RefDataPath("zqrCurRates.dat");
}

QString WebSiteSetting(Registry* store) {
  return StringSetting(store, u"WebSite", QStringLiteral("www.velmora.example"));
}

QString RateUrlSetting(Registry* store) {
  return StringSetting(store, u"RateUrl",
                       QStringLiteral("http://www.velmora.example/zqrCurRates.dat"));
}

void MessageRateReport::ShowMessage(int number) {
  QString text = ToQString(LoadResourceString(number));
  if (number == kStrRateFileMissing) text += WebSiteSetting(store_) + QLatin1Char('.');
  velmora::ShowMessage(owner_, ToU16(text), MessageIcon::Error);
}

}  // namespace velmora
