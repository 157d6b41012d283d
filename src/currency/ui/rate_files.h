#pragma once

#include <QString>
#include <filesystem>
#include <optional>

#include "currency/rate_table.h"

class QWidget;

namespace velmora {

class Registry;

// Where the rate file is looked for and downloaded to. Tests point both somewhere else.
struct RateFolders {
  QString documents;              // the user's documents folder
  std::filesystem::path bundled;  // the rate file that comes with the program
};
void OverrideRateFolders(std::optional<RateFolders> folders);

QString DocumentsFolder();
// The documents folder's copy; a download always writes this one.
QString DocumentsRateFile();
QString DownloadTempFile();
// The documents folder's copy when it exists, else the one that comes with the program.
std::filesystem::path RateFileToRead();

// String values under "Software\VelmoraStd", their defaults when unset or unreadable.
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
