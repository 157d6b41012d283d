#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "resources/string_table.h"
#include "settings/app_settings.h"
#include "settings/file_registry.h"
#include "settings/registry.h"
#include "ui_test_support.h"

namespace velmora::testing {

inline QString Fixture(const char* name) {
  return QStringLiteral(VELMORA_FIXTURES "/") + QLatin1String(name);
}

inline QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A documents folder of the test's own (with no rate file unless one is put there), a data
// folder with the program's currency lists (and no rate file of the program's unless one is put
// there), settings with their defaults in an in-memory store.
class CurrencyWorld : public ScreenWorld {
 public:
  CurrencyWorld() : registry_(std::filesystem::path()) {
    documents = dir_.path() + QStringLiteral("/Documents");
    data = dir_.path() + QStringLiteral("/data");
    QDir().mkpath(data);
    for (const char* list : {"CurrencyCode.dat", "Euro.dat"}) {
      QFile::copy(QStringLiteral(VELMORA_BUILD_DIR "/") + QLatin1String(list),
                  data + "/" + QLatin1String(list));
    }
    context.folders = Folders{data.toStdU16String(), documents.toStdU16String()};
    context.rateFetchProgram = VELMORA_BUILD_DIR "/velmora-rate-fetch";
    settings.store = &registry_;
    settings.Load();
  }

  void PutRateFile(const char* fixture) {
    QDir().mkpath(documents);
    QFile::remove(RateFile());
    ASSERT_TRUE(QFile::copy(Fixture(fixture), RateFile()));
  }
  // The rate file that comes with the program.
  void PutBundledRateFile(const char* fixture) {
    ASSERT_TRUE(QFile::copy(Fixture(fixture), data + "/zqrCurRates.dat"));
  }
  QString RateFile() const { return documents + "/zqrCurRates.dat"; }
  QString TempFile() const { return documents + "/zqrCurRates.tmp"; }

  void SetSetting(std::u16string_view name, std::u16string_view value) {
    RegistryKey key(registry_);
    ASSERT_EQ(key.Create(kCurrentUserKey, u"Software\\VelmoraStd"), kRegSuccess);
    std::u16string text(value);
    text.push_back(u'\0');
    ASSERT_EQ(key.WriteText(name, text), kRegSuccess);
  }

  // The string numbers of the boxes shown; 0 for a text that is none of them.
  std::vector<int> ShownNumbers() const {
    std::vector<int> numbers;
    for (const Shown& box : shown) numbers.push_back(NumberOf(box.text));
    return numbers;
  }

  QString documents;
  QString data;

 private:
  static int NumberOf(std::u16string_view text) {
    for (int n : {21, 22, 23, 24, 26}) {
      if (text.starts_with(LoadResourceString(n))) return n;
    }
    return 0;
  }

  QTemporaryDir dir_;
  FileRegistry registry_;
};

}  // namespace velmora::testing
