// velmora-rate-fetch URL DOCUMENTS: the rate download of the currency screen, for velmora-cli.
// It is a program of its own so that only a download loads Qt's network stack, not every run of
// velmora-cli. Status 0 when the new rate file is in place, 1 otherwise; it prints nothing.
#include <QCoreApplication>
#include <QString>
#include <chrono>

#include "currency/net/rate_file_download.h"
#include "datafile/folders.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  QCoreApplication app(argc, argv);
  const velmora::Folders folders{{}, std::filesystem::path(argv[2])};
  const bool saved = velmora::DownloadRateFile(QString::fromLocal8Bit(argv[1]), folders,
                                               std::chrono::milliseconds(15000));
  return saved ? 0 : 1;
}
