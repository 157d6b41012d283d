#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/desktop_calculator.h"
#include "settings/file_registry.h"

namespace velmora {
namespace {

void MakeExecutable(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("#!/bin/sh\n");
  file.close();
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void StoreCalculator(Registry& store, std::u16string_view name) {
  RegistryKey key(store);
  ASSERT_EQ(key.Create(kCurrentUserKey, u"Software\\VelmoraStd"), kRegSuccess);
  std::u16string text(name);
  text.push_back(u'\0');
  ASSERT_EQ(key.WriteText(u"Calculator", text), kRegSuccess);
}

TEST(Calculator, SettingNamesOneOnPathOtherwiseTheUsualOnesAreTried) {
  QTemporaryDir dir;
  MakeExecutable(dir.filePath("xcalc"));
  MakeExecutable(dir.filePath("mycalc"));
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", dir.path().toUtf8());

  struct Case {
    std::u16string_view stored;  // empty: no value
    QString expected;
  };
  const Case cases[] = {
      {u"", dir.filePath("xcalc")},
      {u"mycalc", dir.filePath("mycalc")},
      {u"mycalc --evil", dir.filePath("xcalc")},  // a value is a program name, never a command
      {u"/no/such/calc", dir.filePath("xcalc")},
  };
  for (const Case& c : cases) {
    FileRegistry store{std::filesystem::path{}};
    if (!c.stored.empty()) StoreCalculator(store, c.stored);
    EXPECT_EQ(FindCalculator(&store), c.expected);
  }
  EXPECT_EQ(FindCalculator(nullptr), dir.filePath("xcalc"));

  qputenv("PATH", dir.filePath("empty").toUtf8());
  EXPECT_EQ(FindCalculator(nullptr), QString());
  EXPECT_FALSE(StartSystemCalculator(nullptr)) << "no calculator: nothing starts, nothing shown";
  qputenv("PATH", path);
}

}  // namespace
}  // namespace velmora
