#include "currency/ui/rate_files.h"

#include <QFileInfo>

#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "resources/currency_resources.h"
#include "resources/string_table.h"
#include "shell/folders.h"
#include "shell/string_setting.h"

namespace velmora {

namespace {

constexpr char kRateFileName[] = "zqrCurRates.dat";
constexpr char kTempFileName[] = "zqrCurRates.tmp";

QString StringSetting(Registry* store, std::u16string_view name, const QString& fallback) {
  const std::u16string text = ReadStringSetting(store, name);
  return text.empty() ? fallback : ToQString(text);
}

QString InDocuments(const Folders& folders, const char* name) {
  return ToQString((folders.documents / name).u16string());
}

}  // namespace

QString DocumentsRateFile(const Folders& folders) {
  return InDocuments(folders, kRateFileName);
}

QString DownloadTempFile(const Folders& folders) {
  return InDocuments(folders, kTempFileName);
}

std::filesystem::path RateFileToRead(const Folders& folders) {
  const QString documents = DocumentsRateFile(folders);
  if (QFileInfo::exists(documents)) return documents.toStdU16String();
  return folders.DataFile(kRateFileName);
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
