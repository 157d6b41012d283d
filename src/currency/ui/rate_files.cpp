#include "currency/ui/rate_files.h"

#include "currency/rate_source.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "resources/currency_resources.h"
#include "resources/string_table.h"
#include "settings/string_setting.h"

namespace velmora {

namespace {

QString StringSetting(Registry* store, std::u16string_view name, std::u16string_view fallback) {
  const std::u16string text = ReadStringSetting(store, name);
  return ToQString(text.empty() ? fallback : text);
}

}  // namespace

QString WebSiteSetting(Registry* store) {
  return StringSetting(store, u"WebSite", kDefaultWebSite);
}

QString RateUrlSetting(Registry* store) {
  return StringSetting(store, u"RateUrl", kDefaultRateUrl);
}

void MessageRateReport::ShowMessage(int number) {
  QString text = ToQString(LoadResourceString(number));
  if (number == kStrRateFileMissing) text += WebSiteSetting(store_) + QLatin1Char('.');
  velmora::ShowMessage(owner_, ToU16(text), MessageIcon::Error);
}

}  // namespace velmora
