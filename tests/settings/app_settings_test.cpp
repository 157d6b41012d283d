#include "settings/app_settings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "settings/file_registry.h"
#include "settings/registry.h"

namespace velmora {
namespace {

using testing_support::TempFolder;

constexpr RegStatus kAccessDenied = 5;
constexpr std::u16string_view kMain = u"Software\\VelmoraStd";
constexpr std::u16string_view kSelection = u"Software\\VelmoraStd\\Selection";
constexpr std::u16string_view kMoney = u"Software\\VelmoraStd\\Money";

// Passes every call to a real store.
class ForwardingRegistry : public Registry {
 public:
  explicit ForwardingRegistry(Registry& inner) : inner_(inner) {}

  RegStatus CreateKey(RegKeyHandle parent, std::u16string_view path, RegKeyHandle& key) override {
    return inner_.CreateKey(parent, path, key);
  }
  RegStatus OpenKey(RegKeyHandle parent, std::u16string_view path, RegKeyHandle& key) override {
    return inner_.OpenKey(parent, path, key);
  }
  RegStatus CloseKey(RegKeyHandle key) override { return inner_.CloseKey(key); }
  RegStatus QueryValue(RegKeyHandle key, std::u16string_view name, RegType& type,
                       std::span<std::byte> data, std::size_t& size) override {
    return inner_.QueryValue(key, name, type, data, size);
  }
  RegStatus SetValue(RegKeyHandle key, std::u16string_view name, RegType type,
                     std::span<const std::byte> data) override {
    return inner_.SetValue(key, name, type, data);
  }
  void BeginUpdate() override { inner_.BeginUpdate(); }
  void EndUpdate() override { inner_.EndUpdate(); }

 private:
  Registry& inner_;
};

// Refuses to create or open the keys it is given.
class RefusingRegistry : public ForwardingRegistry {
 public:
  RefusingRegistry(Registry& inner, std::set<std::u16string> refused)
      : ForwardingRegistry(inner), refused_(std::move(refused)) {}

  RegStatus CreateKey(RegKeyHandle parent, std::u16string_view path, RegKeyHandle& key) override {
    if (refused_.contains(std::u16string(path))) return kAccessDenied;
    return ForwardingRegistry::CreateKey(parent, path, key);
  }
  RegStatus OpenKey(RegKeyHandle parent, std::u16string_view path, RegKeyHandle& key) override {
    if (refused_.contains(std::u16string(path))) return kAccessDenied;
    return ForwardingRegistry::OpenKey(parent, path, key);
  }

 private:
  std::set<std::u16string> refused_;
};

// Notes the store file's bytes after every closed key.
class WatchingRegistry : public ForwardingRegistry {
 public:
  WatchingRegistry(Registry& inner, std::filesystem::path file)
      : ForwardingRegistry(inner), file_(std::move(file)) {}

  RegStatus CloseKey(RegKeyHandle key) override {
    const RegStatus status = ForwardingRegistry::CloseKey(key);
    seen.push_back(testing_support::ReadBytes(file_));
    return status;
  }

  std::vector<std::string> seen;

 private:
  std::filesystem::path file_;
};

bool KeyExists(Registry& registry, std::u16string_view path) {
  RegistryKey key(registry);
  return key.Open(kCurrentUserKey, path) == kRegSuccess;
}

// The stored value's byte length, or -1 when it is missing.
long StoredSize(Registry& registry, std::u16string_view path, std::u16string_view name) {
  RegistryKey key(registry);
  if (key.Open(kCurrentUserKey, path) != kRegSuccess) return -1;
  std::vector<std::byte> data(256);
  RegType type = RegType::kDword;
  std::size_t size = data.size();
  if (registry.QueryValue(key.handle(), name, type, data, size) != kRegSuccess) return -1;
  return static_cast<long>(size);
}

void WriteNumber(Registry& registry, std::u16string_view path, std::u16string_view name,
                 std::uint32_t value) {
  RegistryKey key(registry);
  ASSERT_EQ(key.Create(kCurrentUserKey, path), kRegSuccess);
  key.WriteNumber(name, value);
}

void WriteText(Registry& registry, std::u16string_view path, std::u16string_view name,
               std::u16string text) {
  RegistryKey key(registry);
  ASSERT_EQ(key.Create(kCurrentUserKey, path), kRegSuccess);
  key.WriteText(name, text);
}

std::u16string Text(const SettingText& text) {
  return std::u16string(TextOf(text));
}

class AppSettingsTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return folder_.path() / "registry"; }
  TempFolder folder_;
  FileRegistry registry_{file()};
};

TEST_F(AppSettingsTest, FirstRunKeepsDefaultsAndCreatesMainAndMoneyKeysOnly) {
  AppSettings settings;
  settings.store = &registry_;
  settings.Load();

  EXPECT_EQ(settings.DeciSize, 2);
  EXPECT_EQ(settings.Category, 0);
  EXPECT_EQ(settings.FSize, 1);
  EXPECT_TRUE(settings.BoldFont);
  EXPECT_FALSE(settings.GroupDigits);
  EXPECT_EQ(settings.Selection, (std::array<std::uint32_t, kCategoryCount>{}));
  EXPECT_EQ(Text(settings.EuroSel), u"EURDEMFRFITLNLG");
  EXPECT_EQ(Text(settings.MoneySel), u"USDCADHKDEURCNY");
  for (const SettingText& factor : settings.FactorTexts) EXPECT_EQ(Text(factor), u"1.0");

  FileRegistry reread(file());
  EXPECT_TRUE(KeyExists(reread, kMain));
  EXPECT_TRUE(KeyExists(reread, kMoney));
  EXPECT_FALSE(KeyExists(reread, kSelection));
}

TEST_F(AppSettingsTest, StoredNumbersAreNarrowedAndBooleansNeedExactlyOne) {
  WriteNumber(registry_, kMain, u"Category", 65537);
  WriteNumber(registry_, kMain, u"FSize", 0x20003);
  WriteNumber(registry_, kMain, u"DeciSize", 4);
  WriteNumber(registry_, kMain, u"GroupDigits", 2);
  WriteNumber(registry_, kMain, u"BoldFont", 1);
  WriteNumber(registry_, kSelection, u"C0", 0x00050003);
  WriteNumber(registry_, kSelection, u"C18", 7);
  // The stored type is not checked: a 4-byte text reads as a number, an 8-byte one is too large.
  WriteText(registry_, kSelection, u"C3", std::u16string(u"\x0001\x0002", 2));
  WriteText(registry_, kSelection, u"C4", u"ABCD");

  AppSettings settings;
  settings.GroupDigits = true;
  settings.store = &registry_;
  settings.Load();
  EXPECT_EQ(settings.Category, 1);
  EXPECT_EQ(settings.FSize, 3);
  EXPECT_EQ(settings.DeciSize, 4);
  EXPECT_FALSE(settings.GroupDigits);
  EXPECT_TRUE(settings.BoldFont);
  EXPECT_EQ(settings.Selection[0], 0x00050003u);
  EXPECT_EQ(settings.Selection[3], 0x00020001u);
  EXPECT_EQ(settings.Selection[4], 0u);
  EXPECT_EQ(settings.Selection[18], 7u);
}

TEST_F(AppSettingsTest, MissingValuesKeepCurrentFieldsOrTakeFixedDefaults) {
  WriteNumber(registry_, kMain, u"Unrelated", 1);
  AppSettings settings;
  settings.BoldFont = false;
  settings.DeciSize = 4;
  settings.GroupDigits = true;
  settings.FSize = 9;
  settings.Category = 12;
  settings.Selection.fill(5);
  settings.store = &registry_;
  settings.Load();
  // These three fall back to what the record already holds...
  EXPECT_FALSE(settings.BoldFont);
  EXPECT_EQ(settings.DeciSize, 4);
  EXPECT_TRUE(settings.GroupDigits);
  // ...these to fixed values, and a missing Selection key clears every selection.
  EXPECT_EQ(settings.FSize, 1);
  EXPECT_EQ(settings.Category, 0);
  EXPECT_EQ(settings.Selection, (std::array<std::uint32_t, kCategoryCount>{}));
}

TEST_F(AppSettingsTest, StoredTextsLoadWithinTheirBuffer) {
  // 20 characters: 40 bytes, more than the 32 a text may take.
  WriteText(registry_, kMoney, u"MoneySel", u"USDCADHKDEURCNYGBPJP");
  WriteText(registry_, kMoney, u"C1", u"0.73");
  // All 16 characters and no terminating zero.
  WriteText(registry_, kMain, u"EuroSel", u"EURDEMFRFITLNLGX");

  AppSettings settings;
  settings.store = &registry_;
  settings.Load();
  EXPECT_EQ(Text(settings.MoneySel), u"USDCADHKDEURCNY");
  EXPECT_EQ(Text(settings.FactorTexts[0]), u"1.0");
  EXPECT_EQ(Text(settings.FactorTexts[1]), u"0.73");
  EXPECT_EQ(Text(settings.EuroSel), u"EURDEMFRFITLNLG");
  EXPECT_EQ(settings.EuroSel.back(), u'\0');
}

TEST_F(AppSettingsTest, SaveThenLoadThroughANewStoreOnTheSameFile) {
  AppSettings saved;
  saved.DeciSize = 0x0004;
  saved.Category = 18;
  saved.FSize = 3;
  saved.BoldFont = false;
  saved.GroupDigits = true;
  for (int n = 0; n < kCategoryCount; ++n) saved.Selection[n] = 0x10001u * n + 0x80000000u;
  AssignText(saved.EuroSel, u"EURATS");
  AssignText(saved.MoneySel, u"GBPJPYCHFSEKNOK");
  for (int n = 0; n < 4; ++n) AssignText(saved.FactorTexts[n], std::u16string(n + 1, u'7'));
  saved.store = &registry_;
  saved.Save();

  EXPECT_EQ(StoredSize(registry_, kMain, u"EuroSel"), 32);
  EXPECT_EQ(StoredSize(registry_, kMoney, u"C0"), 32);
  EXPECT_EQ(StoredSize(registry_, kMain, u"GroupDigits"), 4);

  FileRegistry reread(file());
  AppSettings loaded;
  loaded.store = &reread;
  loaded.Load();
  EXPECT_EQ(loaded.DeciSize, saved.DeciSize);
  EXPECT_EQ(loaded.Category, saved.Category);
  EXPECT_EQ(loaded.FSize, saved.FSize);
  EXPECT_EQ(loaded.BoldFont, saved.BoldFont);
  EXPECT_EQ(loaded.GroupDigits, saved.GroupDigits);
  EXPECT_EQ(loaded.Selection, saved.Selection);
  EXPECT_EQ(loaded.EuroSel, saved.EuroSel);
  EXPECT_EQ(loaded.MoneySel, saved.MoneySel);
  EXPECT_EQ(loaded.FactorTexts, saved.FactorTexts);
}

// A crash during a save must leave all of the old values or all of the new ones.
TEST_F(AppSettingsTest, OneSaveReplacesTheFileOnceWithEveryValue) {
  AppSettings settings;
  settings.store = &registry_;
  settings.Save();
  const std::string before = testing_support::ReadBytes(file());

  WatchingRegistry watching(registry_, file());
  settings.Category = 9;
  settings.Selection[18] = 0x00020001;
  AssignText(settings.MoneySel, u"EURUSD");
  settings.store = &watching;
  settings.Save();
  ASSERT_EQ(watching.seen.size(), 3u);
  for (const std::string& seen : watching.seen) EXPECT_EQ(seen, before);

  FileRegistry reread(file());
  AppSettings loaded;
  loaded.store = &reread;
  loaded.Load();
  EXPECT_EQ(loaded.Category, 9);
  EXPECT_EQ(loaded.Selection[18], 0x00020001u);
  EXPECT_EQ(Text(loaded.MoneySel), u"EURUSD");
}

TEST_F(AppSettingsTest, SaveStopsWhenTheSelectionKeyCannotBeCreated) {
  RefusingRegistry refusing(registry_, {std::u16string(kSelection)});
  AppSettings settings;
  settings.Category = 7;
  settings.store = &refusing;
  settings.Save();

  EXPECT_EQ(StoredSize(registry_, kMain, u"Category"), 4);
  EXPECT_EQ(StoredSize(registry_, kMain, u"EuroSel"), 32);
  EXPECT_FALSE(KeyExists(registry_, kSelection));
  EXPECT_FALSE(KeyExists(registry_, kMoney));
}

TEST_F(AppSettingsTest, KeysThatCannotBeMadeLeaveTheirPartAlone) {
  {
    RefusingRegistry refusing(registry_, {std::u16string(kMain)});
    AppSettings settings;
    settings.Category = 7;
    settings.store = &refusing;
    settings.Save();
    EXPECT_FALSE(KeyExists(registry_, kMain));
    settings.Load();
    // Nothing was read, so even the texts keep their empty initial value.
    EXPECT_EQ(settings.Category, 7);
    EXPECT_EQ(Text(settings.EuroSel), u"");
    EXPECT_EQ(Text(settings.MoneySel), u"");
  }
  RefusingRegistry refusing(registry_, {std::u16string(kMoney)});
  AppSettings settings;
  AssignText(settings.MoneySel, u"EURUSD");
  settings.store = &refusing;
  settings.Load();
  EXPECT_EQ(Text(settings.EuroSel), u"EURDEMFRFITLNLG");
  EXPECT_EQ(Text(settings.MoneySel), u"EURUSD");
  EXPECT_EQ(Text(settings.FactorTexts[0]), u"");
}

TEST(SettingTextTest, AssignKeepsFifteenCharactersAndTextOfStopsAtTheZero) {
  SettingText text;
  text.fill(u'x');
  AssignText(text, u"ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(Text(text), u"ABCDEFGHIJKLMNO");
  AssignText(text, u"AB");
  EXPECT_EQ(Text(text), u"AB");
  EXPECT_EQ(text[15], u'\0');
  text.fill(u'y');  // no terminator at all
  EXPECT_EQ(TextOf(text).size(), 16u);
}

}  // namespace
}  // namespace velmora
