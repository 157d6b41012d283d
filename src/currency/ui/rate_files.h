#pragma once

#include <QString>
#include <filesystem>

#include "currency/rate_table.h"

class QWidget;

namespace velmora {

class Registry;
struct Folders;

// The documents folder's copy; a download always writes this one.
QString DocumentsRateFile(const Folders& folders);
QString DownloadTempFile(const Folders& folders);
// The documents folder's copy when it exists, else the one that comes with the program.
std::filesystem::path RateFileToRead(const Folders& folders);

// String values under "Software\VelmoraStd", their defaults when unset, empty or unreadable.
QString WebSiteSetting(Registry* store);
QString RateUrlSetting(Registry* store);

// Messages 21 and 26 as error boxes over `owner`; 21 ends with the web site and a full stop.
class MessageRateReport : public RateReport {
 public:
  MessageRateReport(QWidget* owner, Registry* store) : owner_(owner), store_(store) {}
  void ShowMessage(int number) override;

 private:
  QWidget* owner_;
  Registry* store_;
};

}  // namespace velmora
