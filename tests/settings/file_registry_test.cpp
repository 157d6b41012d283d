#include "settings/file_registry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "../support/temp_folder.h"

namespace velmora {
namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;
using namespace std::string_literals;

std::vector<std::byte> Bytes(std::initializer_list<int> values) {
  std::vector<std::byte> bytes;
  for (const int v : values) bytes.push_back(static_cast<std::byte>(v));
  return bytes;
}

std::vector<std::byte> Utf16Bytes(std::u16string_view text, std::size_t size) {
  std::vector<std::byte> bytes(size);
  for (std::size_t i = 0; i < text.size(); ++i) {
    bytes[2 * i] = static_cast<std::byte>(text[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<std::byte>(text[i] >> 8);
  }
  return bytes;
}

struct Stored {
  RegType type;
  std::vector<std::byte> data;
  bool operator==(const Stored&) const = default;
};

std::optional<Stored> Query(Registry& registry, std::u16string_view key_path,
                            std::u16string_view name) {
  RegKeyHandle key = 0;
  if (registry.OpenKey(kCurrentUserKey, key_path, key) != kRegSuccess) return std::nullopt;
  std::vector<std::byte> data(4096);
  RegType type = RegType::kBinary;
  std::size_t size = data.size();
  const RegStatus status = registry.QueryValue(key, name, type, data, size);
  registry.CloseKey(key);
  if (status != kRegSuccess) return std::nullopt;
  data.resize(size);
  return Stored{type, data};
}

void Set(Registry& registry, std::u16string_view key_path, std::u16string_view name,
         const Stored& value) {
  RegKeyHandle key = 0;
  ASSERT_EQ(registry.CreateKey(kCurrentUserKey, key_path, key), kRegSuccess);
  ASSERT_EQ(registry.SetValue(key, name, value.type, value.data), kRegSuccess);
  registry.CloseKey(key);
}

std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

bool KeyExists(Registry& registry, std::u16string_view path) {
  RegKeyHandle key = 0;
  if (registry.OpenKey(kCurrentUserKey, path, key) != kRegSuccess) return false;
  registry.CloseKey(key);
  return true;
}

struct Sample {
  std::u16string key;
  std::u16string name;
  Stored value;
};

// Values chosen to stress the file format: padded and unpadded strings, zeros inside the text,
// characters the format must escape, odd lengths and other types.
std::vector<Sample> Samples() {
  return {
      {u"Software\\VelmoraStd", u"BoldFont", {RegType::kDword, Bytes({1, 0, 0, 0})}},
      {u"Software\\VelmoraStd", u"Big", {RegType::kDword, Bytes({0xFF, 0xFE, 0x01, 0x80})}},
      {u"Software\\VelmoraStd", u"EuroSel", {RegType::kString, Utf16Bytes(u"EURDEM", 32)}},
      {u"Software\\VelmoraStd",
       u"Inner\"zero\\",
       {RegType::kString, Utf16Bytes(std::u16string(u"a\0b\0\0c", 6), 32)}},
      {u"Software\\VelmoraStd",
       u"Unicode",
       {RegType::kString, Utf16Bytes(u"\u00e9\u20ac\xd83d\xde00\xdc00\\\"%;[]\n\t", 32)}},
      {u"Software\\VelmoraStd", u"Full16", {RegType::kString, Utf16Bytes(u"ABCDEFGHIJKLMNOP", 32)}},
      {u"Software\\VelmoraStd", u"Empty", {RegType::kString, {}}},
      {u"Software\\VelmoraStd", u"", {RegType::kString, Utf16Bytes(u"default", 16)}},
      {u"Software\\VelmoraStd\\Money", u"Odd", {RegType::kString, Bytes({0x41, 0, 0x42})}},
      {u"Software\\VelmoraStd\\Money", u"ShortDword", {RegType::kDword, Bytes({7, 0})}},
      {u"Software\\VelmoraStd\\Money", u"Blob", {RegType::kBinary, Bytes({0, 0xFF, 0x5C})}},
      {u"Software\\Other \u00e9%]x", u"Type9", {static_cast<RegType>(9), Bytes({1})}},
      {u"", u"AtTheRoot", {RegType::kDword, Bytes({9, 0, 0, 0})}},
  };
}

class FileRegistryTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return folder_.path() / "VelmoraStd" / "registry"; }
  TempFolder folder_;
};

TEST_F(FileRegistryTest, EveryValueRoundTripsThroughTheFileWithTypeAndLength) {
  {
    FileRegistry registry(file());
    for (const Sample& s : Samples()) Set(registry, s.key, s.name, s.value);
  }
  FileRegistry reread(file());
  for (const Sample& s : Samples()) {
    SCOPED_TRACE(std::string(s.name.begin(), s.name.end()));
    EXPECT_EQ(Query(reread, s.key, s.name), s.value);
  }
  // The file is meant for people too.
  EXPECT_THAT(ReadBytes(file()), ::testing::HasSubstr("[Software\\VelmoraStd]\n"
                                                      "\"BoldFont\"=dword:00000001\n"));
  EXPECT_THAT(ReadBytes(file()), ::testing::HasSubstr("\"EuroSel\"=sz:32:\"EURDEM\"\n"));
}

TEST_F(FileRegistryTest, KeysFollowRegistryRules) {
  FileRegistry registry(file());
  RegKeyHandle key = 0;
  EXPECT_EQ(registry.OpenKey(kCurrentUserKey, u"Software\\VelmoraStd", key), kRegNotFound);
  ASSERT_EQ(registry.CreateKey(kCurrentUserKey, u"Software\\VelmoraStd\\Selection", key),
            kRegSuccess);
  registry.CloseKey(key);
  // Parents come with their child, names ignore case, and a key relative to another works.
  EXPECT_TRUE(KeyExists(registry, u"Software"));
  EXPECT_TRUE(KeyExists(registry, u"SOFTWARE\\velmorastd\\selection"));
  RegKeyHandle parent = 0;
  ASSERT_EQ(registry.OpenKey(kCurrentUserKey, u"Software\\VelmoraStd", parent), kRegSuccess);
  EXPECT_EQ(registry.OpenKey(parent, u"Selection", key), kRegSuccess);
  registry.CloseKey(key);
  registry.CloseKey(parent);

  for (const std::u16string_view bad : {u"\\Software", u"Software\\", u"Software\\\\X"}) {
    EXPECT_EQ(registry.CreateKey(kCurrentUserKey, bad, key), kRegInvalidParameter);
  }
  EXPECT_EQ(registry.OpenKey(12345, u"Software", key), kRegInvalidHandle);
  EXPECT_EQ(registry.CloseKey(12345), kRegInvalidHandle);

  // A key without values is kept too.
  FileRegistry reread(file());
  EXPECT_TRUE(KeyExists(reread, u"Software\\VelmoraStd\\Selection"));
}

TEST_F(FileRegistryTest, QueryReportsMissingAndTooLargeValues) {
  FileRegistry registry(file());
  Set(registry, u"K", u"Text", {RegType::kString, Utf16Bytes(u"ABC", 40)});
  RegKeyHandle key = 0;
  ASSERT_EQ(registry.OpenKey(kCurrentUserKey, u"k", key), kRegSuccess);
  std::vector<std::byte> data(32);
  RegType type = RegType::kDword;
  std::size_t size = data.size();
  EXPECT_EQ(registry.QueryValue(key, u"TEXT", type, data, size), kRegMoreData);
  EXPECT_EQ(size, 40u);
  size = data.size();
  EXPECT_EQ(registry.QueryValue(key, u"Missing", type, data, size), kRegNotFound);
  EXPECT_EQ(registry.QueryValue(9999, u"Text", type, data, size), kRegInvalidHandle);
  EXPECT_EQ(registry.SetValue(9999, u"Text", RegType::kDword, data), kRegInvalidHandle);
  registry.CloseKey(key);
}

TEST_F(FileRegistryTest, WritesWhenAChangedKeyIsClosedNotPerValue) {
  FileRegistry registry(file());
  RegKeyHandle key = 0;
  ASSERT_EQ(registry.CreateKey(kCurrentUserKey, u"Software\\VelmoraStd", key), kRegSuccess);
  const auto one = Bytes({1, 0, 0, 0});
  registry.SetValue(key, u"A", RegType::kDword, one);
  registry.SetValue(key, u"B", RegType::kDword, one);
  EXPECT_FALSE(std::filesystem::exists(file()));
  registry.CloseKey(key);
  FileRegistry reread(file());
  EXPECT_EQ(Query(reread, u"Software\\VelmoraStd", u"B"), (Stored{RegType::kDword, one}));

  // Writing what is already stored changes nothing, so the file is left alone.
  std::filesystem::remove(file());
  Set(registry, u"Software\\VelmoraStd", u"A", {RegType::kDword, one});
  EXPECT_FALSE(std::filesystem::exists(file()));
  // Only the store file remains: no temporary beside it.
  Set(registry, u"Software\\VelmoraStd", u"A", {RegType::kDword, Bytes({2, 0, 0, 0})});
  EXPECT_THAT(FolderNames(file().parent_path()), ::testing::ElementsAre("registry"));
}

TEST_F(FileRegistryTest, AnUpdateWritesItsChangesOnceAtItsOutermostEnd) {
  FileRegistry registry(file());
  {
    const RegistryUpdate outer(registry);
    Set(registry, u"A", u"V", {RegType::kDword, Bytes({1, 0, 0, 0})});
    {
      const RegistryUpdate inner(registry);
      Set(registry, u"B", u"V", {RegType::kDword, Bytes({2, 0, 0, 0})});
    }
    EXPECT_FALSE(std::filesystem::exists(file()));
  }
  FileRegistry reread(file());
  EXPECT_EQ(Query(reread, u"A", u"V"), (Stored{RegType::kDword, Bytes({1, 0, 0, 0})}));
  EXPECT_EQ(Query(reread, u"B", u"V"), (Stored{RegType::kDword, Bytes({2, 0, 0, 0})}));
}

TEST_F(FileRegistryTest, DamagedLinesAreMissingAndGoodLinesStillCount) {
  std::filesystem::create_directories(file().parent_path());
  std::string content =
      "; comment\n"
      "[Software\\VelmoraStd]\r\n"
      "\"Good1\"=dword:00000005\r\n"
      "garbage without any form\n"
      "\"Short\"=dword:0005\n"
      "\"Long\"=dword:000000050\n"
      "\"Unknown\"=qword:0000000000000005\n"
      "\"BadEscape\"=sz:32:\"a\\qb\"\n"
      "\"TooLong\"=sz:4:\"abc\"\n"
      "\"OddSz\"=sz:3:\"a\"\n"
      "\"Huge\"=sz:99999999999999999999:\"a\"\n"
      "\"HexCount\"=hex(3):3:01,02\n"
      "\"Good2\"=sz:32:\"EURDEM\"\n";
  content += "\x00\xff\xfe binary junk \x01\x7f\n"s;
  content += "\"Bin\"=dword:00000001\x80\n";
  content +=
      "[Software\\Broken\n"
      "\"Orphan\"=dword:00000001\n"
      "[Software\\VelmoraStd\\Money]\n"
      "\"Good3\"=hex(3):2:0a,0b\n"
      "\"Good1\"=dword:00000006\n"
      "\"Cut\"=sz:32:\"USDCA";
  WriteBytes(file(), content);

  FileRegistry registry(file());
  EXPECT_EQ(Query(registry, u"Software\\VelmoraStd", u"Good1"),
            (Stored{RegType::kDword, Bytes({5, 0, 0, 0})}));
  EXPECT_EQ(Query(registry, u"Software\\VelmoraStd", u"Good2"),
            (Stored{RegType::kString, Utf16Bytes(u"EURDEM", 32)}));
  EXPECT_EQ(Query(registry, u"Software\\VelmoraStd\\Money", u"Good3"),
            (Stored{RegType::kBinary, Bytes({0x0a, 0x0b})}));
  EXPECT_EQ(Query(registry, u"Software\\VelmoraStd\\Money", u"Good1"),
            (Stored{RegType::kDword, Bytes({6, 0, 0, 0})}));
  for (const std::u16string_view name : {u"Short", u"Long", u"Unknown", u"BadEscape", u"TooLong",
                                         u"OddSz", u"Huge", u"HexCount", u"Bin", u"Orphan"}) {
    SCOPED_TRACE(std::string(name.begin(), name.end()));
    EXPECT_EQ(Query(registry, u"Software\\VelmoraStd", name), std::nullopt);
  }
  EXPECT_EQ(Query(registry, u"Software\\VelmoraStd\\Money", u"Cut"), std::nullopt);
  EXPECT_FALSE(KeyExists(registry, u"Software\\Broken"));
}

// None of these may hang the start or fill the memory: each reads as an empty store at once.
TEST_F(FileRegistryTest, OnlyARegularFileOfBoundedSizeIsRead) {
  const std::string store = "[K]\n\"V\"=dword:00000001\n";
  const std::filesystem::path fifo = folder_.path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::filesystem::path zero = folder_.path() / "zero";
  std::filesystem::create_symlink("/dev/zero", zero);
  const std::filesystem::path giant = folder_.path() / "giant";
  WriteBytes(giant, store);
  std::filesystem::resize_file(giant, kMaxRegistryFileBytes + 1);
  const std::filesystem::path largest = folder_.path() / "largest";
  WriteBytes(largest, store);
  std::filesystem::resize_file(largest, kMaxRegistryFileBytes);

  ::alarm(30);  // a blocking read ends the test instead of hanging it
  for (const auto& path : {fifo, zero, giant}) {
    SCOPED_TRACE(path.filename().string());
    FileRegistry registry(path);
    EXPECT_FALSE(KeyExists(registry, u"K"));
  }
  FileRegistry registry(largest);
  EXPECT_EQ(Query(registry, u"K", u"V"), (Stored{RegType::kDword, Bytes({1, 0, 0, 0})}));
  ::alarm(0);
}

// A file cut anywhere never yields a wrong value: each value is either as written or missing,
// and a last line that lost only its newline still counts.
TEST_F(FileRegistryTest, FileCutAtAnyByteKeepsEveryCompleteLine) {
  {
    FileRegistry registry(file());
    for (const Sample& s : Samples()) Set(registry, s.key, s.name, s.value);
  }
  const std::string whole = ReadBytes(file());
  for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
    SCOPED_TRACE(cut);
    WriteBytes(file(), whole.substr(0, cut));
    FileRegistry registry(file());
    for (const Sample& s : Samples()) {
      const auto found = Query(registry, s.key, s.name);
      if (found) {
        EXPECT_EQ(*found, s.value);
      }
    }
  }
  WriteBytes(file(), whole.substr(0, whole.size() - 1));  // only the last newline is lost
  FileRegistry nearly_whole(file());
  for (const Sample& s : Samples()) EXPECT_EQ(Query(nearly_whole, s.key, s.name), s.value);
}

TEST_F(FileRegistryTest, UnwritableFolderLeavesTheOldFileAndTheValuesInMemory) {
  {
    FileRegistry registry(file());
    Set(registry, u"K", u"V", {RegType::kDword, Bytes({1, 0, 0, 0})});
  }
  const std::string old_content = ReadBytes(file());
  std::filesystem::permissions(file().parent_path(), std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_exec);
  if (::access(file().parent_path().c_str(), W_OK) == 0) {
    GTEST_SKIP() << "this user can write to a read-only folder";
  }
  FileRegistry registry(file());
  Set(registry, u"K", u"V", {RegType::kDword, Bytes({2, 0, 0, 0})});
  EXPECT_FALSE(registry.Flush());
  EXPECT_EQ(Query(registry, u"K", u"V"), (Stored{RegType::kDword, Bytes({2, 0, 0, 0})}));
  EXPECT_EQ(ReadBytes(file()), old_content);
}

// The same failure reached in ways that hold even for a user who may write anywhere.
TEST_F(FileRegistryTest, FailedWritesAreSilentAndLeaveNoTemporaryBehind) {
  // The temporary's name is a few characters longer than the file's and too long to exist.
  const std::filesystem::path long_name = folder_.path() / std::string(250, 'r');
  WriteBytes(long_name, "[K]\n\"V\"=dword:00000001\n");
  {
    FileRegistry registry(long_name);
    Set(registry, u"K", u"V", {RegType::kDword, Bytes({2, 0, 0, 0})});
    EXPECT_FALSE(registry.Flush());
  }
  EXPECT_EQ(ReadBytes(long_name), "[K]\n\"V\"=dword:00000001\n");

  // The folder cannot be made because a file stands in its place.
  WriteBytes(folder_.path() / "blocked", "x");
  FileRegistry blocked(folder_.path() / "blocked" / "registry");
  Set(blocked, u"K", u"V", {RegType::kDword, Bytes({3, 0, 0, 0})});
  EXPECT_FALSE(blocked.Flush());
  EXPECT_EQ(Query(blocked, u"K", u"V"), (Stored{RegType::kDword, Bytes({3, 0, 0, 0})}));

  // The store's name is taken by a folder: nothing is read and nothing replaces it.
  std::filesystem::create_directories(folder_.path() / "taken" / "registry");
  {
    FileRegistry taken(folder_.path() / "taken" / "registry");
    Set(taken, u"K", u"V", {RegType::kDword, Bytes({4, 0, 0, 0})});
    EXPECT_FALSE(taken.Flush());
  }
  EXPECT_THAT(FolderNames(folder_.path() / "taken"), ::testing::ElementsAre("registry"));
}

TEST_F(FileRegistryTest, ALinkedStoreIsReplacedBesideItsTargetAndStaysALink) {
  const std::filesystem::path elsewhere = folder_.path() / "elsewhere";
  std::filesystem::create_directories(elsewhere);
  std::filesystem::create_directories(file().parent_path());
  WriteBytes(elsewhere / "settings", "[K]\n\"V\"=dword:00000001\n");
  std::filesystem::create_symlink("../elsewhere/settings", file());
  // A link to a store that does not exist yet names where it is to be made.
  const std::filesystem::path unborn = folder_.path() / "unborn";
  std::filesystem::create_symlink("elsewhere/new", unborn);
  {
    FileRegistry registry(file());
    EXPECT_EQ(Query(registry, u"K", u"V"), (Stored{RegType::kDword, Bytes({1, 0, 0, 0})}));
    Set(registry, u"K", u"V", {RegType::kDword, Bytes({2, 0, 0, 0})});
    FileRegistry fresh(unborn);
    Set(fresh, u"K", u"V", {RegType::kDword, Bytes({3, 0, 0, 0})});
  }
  EXPECT_EQ(std::filesystem::read_symlink(file()), "../elsewhere/settings");
  EXPECT_EQ(std::filesystem::read_symlink(unborn), "elsewhere/new");
  EXPECT_EQ(ReadBytes(elsewhere / "settings"),
            "; Velmora Standard settings store\n[K]\n\"V\"=dword:00000002\n");
  FileRegistry reread(unborn);
  EXPECT_EQ(Query(reread, u"K", u"V"), (Stored{RegType::kDword, Bytes({3, 0, 0, 0})}));
  EXPECT_THAT(FolderNames(elsewhere), ::testing::UnorderedElementsAre("settings", "new"));
  EXPECT_THAT(FolderNames(file().parent_path()), ::testing::ElementsAre("registry"));
}

TEST_F(FileRegistryTest, WhatIsNoRegularFileIsNeverReplaced) {
  const std::filesystem::path fifo = folder_.path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_symlink("fifo", folder_.path() / "to-fifo");
  std::filesystem::create_symlink("loop", folder_.path() / "loop");
  ::alarm(30);  // a blocking read ends the test instead of hanging it
  for (const char* name : {"fifo", "to-fifo", "loop"}) {
    SCOPED_TRACE(name);
    FileRegistry registry(folder_.path() / name);
    Set(registry, u"K", u"V", {RegType::kDword, Bytes({1, 0, 0, 0})});
    EXPECT_FALSE(registry.Flush());
  }
  ::alarm(0);
  EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(fifo)));
  EXPECT_EQ(std::filesystem::read_symlink(folder_.path() / "to-fifo"), "fifo");
  EXPECT_EQ(std::filesystem::read_symlink(folder_.path() / "loop"), "loop");
  EXPECT_THAT(FolderNames(folder_.path()),
              ::testing::UnorderedElementsAre("fifo", "to-fifo", "loop"));
}

// As it was not read, a store too large to be one is no store of ours to replace.
TEST_F(FileRegistryTest, AFileLargerThanAnyStoreIsNeverReplaced) {
  const std::filesystem::path giant = folder_.path() / "giant";
  WriteBytes(giant, "[K]\n\"V\"=dword:00000001\n");
  std::filesystem::resize_file(giant, kMaxRegistryFileBytes + 1);
  std::filesystem::create_symlink("giant", folder_.path() / "to-giant");
  for (const char* name : {"giant", "to-giant"}) {
    SCOPED_TRACE(name);
    FileRegistry registry(folder_.path() / name);
    Set(registry, u"K", u"V", {RegType::kDword, Bytes({2, 0, 0, 0})});
    EXPECT_FALSE(registry.Flush());
  }
  EXPECT_EQ(std::filesystem::file_size(giant), kMaxRegistryFileBytes + 1);
  EXPECT_TRUE(ReadBytes(giant).starts_with("[K]\n\"V\"=dword:00000001\n"));
  EXPECT_THAT(FolderNames(folder_.path()), ::testing::UnorderedElementsAre("giant", "to-giant"));
}

// "a\a\..." `levels` deep.
std::u16string DeepPath(int levels) {
  std::u16string path = u"a";
  for (int level = 1; level < levels; ++level) path += u"\\a";
  return path;
}

// Each level of a key is written as a key of its own, so a key thousands of levels deep would be
// written as a file far larger than the store reads; it is left out, and the rest still counts.
TEST_F(FileRegistryTest, AKeyDeeperThanTheBoundIsLeftOutSoWhatIsWrittenIsReadAgain) {
  std::string deep = "[a";
  for (int level = 1; level < 3000; ++level) deep += "\\a";
  std::filesystem::create_directories(file().parent_path());
  WriteBytes(file(), "[K]\n\"V\"=dword:00000005\n" + deep + "]\n\"W\"=dword:00000001\n[L]\n");
  {
    FileRegistry registry(file());
    EXPECT_THAT(registry.deepKeyLines(), ::testing::ElementsAre(3u));
    EXPECT_FALSE(KeyExists(registry, u"a\\a"));
    EXPECT_TRUE(KeyExists(registry, u"L"));
    Set(registry, u"K", u"V", {RegType::kDword, Bytes({6, 0, 0, 0})});
    EXPECT_TRUE(registry.Flush());
  }
  EXPECT_LT(std::filesystem::file_size(file()), 1000u);
  FileRegistry again(file());
  EXPECT_EQ(Query(again, u"K", u"V"), (Stored{RegType::kDword, Bytes({6, 0, 0, 0})}));

  // Nor is such a key made; one at the bound is, and reads back.
  RegKeyHandle key = 0;
  EXPECT_EQ(again.CreateKey(kCurrentUserKey, DeepPath(kMaxKeyDepth + 1), key),
            kRegInvalidParameter);
  Set(again, DeepPath(kMaxKeyDepth), u"V", {RegType::kDword, Bytes({7, 0, 0, 0})});
  EXPECT_TRUE(again.Flush());
  FileRegistry third(file());
  EXPECT_THAT(third.deepKeyLines(), ::testing::IsEmpty());
  EXPECT_EQ(Query(third, DeepPath(kMaxKeyDepth), u"V"),
            (Stored{RegType::kDword, Bytes({7, 0, 0, 0})}));
}

// A store that would be written larger than the store reads is not written: the old file stays,
// and the failure is told with its reason.
TEST_F(FileRegistryTest, AStoreTooLargeToBeReadIsNotWritten) {
  std::filesystem::create_directories(file().parent_path());
  WriteBytes(file(), "[K]\n\"V\"=dword:00000001\n");
  FileRegistry registry(file());
  std::vector<std::error_code> told;
  registry.onWriteFailed = [&told](const std::error_code& error) { told.push_back(error); };
  // Values within what a line may hold, each written as three characters a byte.
  const std::vector<std::byte> large(1 << 20, std::byte{0x5A});
  registry.BeginUpdate();
  for (int n = 0; n < 2; ++n) {
    Set(registry, u"K", u"Large" + std::u16string(1, static_cast<char16_t>(u'0' + n)),
        {RegType::kBinary, large});
  }
  registry.EndUpdate();
  EXPECT_FALSE(registry.Flush());
  EXPECT_THAT(told, ::testing::Each(std::make_error_code(std::errc::file_too_large)));
  EXPECT_EQ(told.size(), 2u);
  EXPECT_TRUE(ReadBytes(file()) == "[K]\n\"V\"=dword:00000001\n") << "the old file is kept";
  // A value larger than a line may hold is refused when set.
  RegKeyHandle key = 0;
  ASSERT_EQ(registry.CreateKey(kCurrentUserKey, u"K", key), kRegSuccess);
  const std::vector<std::byte> huge((1 << 20) + 1);
  EXPECT_EQ(registry.SetValue(key, u"Huge", RegType::kBinary, huge), kRegInvalidParameter);
  registry.CloseKey(key);
}

TEST_F(FileRegistryTest, ASaveKeepsTheModeOfTheFileItReplaces) {
  const auto modeOf = [](const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return info.st_mode & 07777;
  };
  {
    FileRegistry registry(file());
    Set(registry, u"K", u"V", {RegType::kDword, Bytes({1, 0, 0, 0})});
  }
  EXPECT_EQ(modeOf(file()), 0600u);  // a new store is the user's alone
  for (const mode_t mode : {0644, 0640, 0400}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(::chmod(file().c_str(), mode), 0);
    FileRegistry registry(file());
    Set(registry, u"K", u"V",
        {RegType::kDword, Bytes({static_cast<unsigned char>(mode), 0, 0, 0})});
    EXPECT_TRUE(registry.Flush());
    EXPECT_EQ(modeOf(file()), mode);
  }
}

// A save killed before its rename leaves its temporary behind; the next start removes it.
TEST_F(FileRegistryTest, MakingTheStoreRemovesOnlyItsOwnStaleTemporaries) {
  const std::filesystem::path folder = file().parent_path();
  std::filesystem::create_directories(folder / "registry.Dir123");
  WriteBytes(file(), "[K]\n\"V\"=dword:00000001\n");
  const std::vector<std::string> stale = {"registry.A1b2C3", "registry.zzzzzz"};
  const std::vector<std::string> kept = {"registry.bak", "registry.A1b2C", "registry.A1b2C3x",
                                         "registry.A1b_C3", "other.A1b2C3"};
  for (const auto& name : stale) WriteBytes(folder / name, "[K]\n\"V\"=dword:0000");
  for (const auto& name : kept) WriteBytes(folder / name, "x");
  std::filesystem::create_symlink("registry", folder / "registry.Link12");
  WriteBytes(folder_.path() / "registry.A1b2C3", "x");  // not the store's folder

  FileRegistry registry(file());
  EXPECT_EQ(Query(registry, u"K", u"V"), (Stored{RegType::kDword, Bytes({1, 0, 0, 0})}));
  std::vector<std::string> expected = kept;
  expected.insert(expected.end(), {"registry", "registry.Dir123", "registry.Link12"});
  EXPECT_THAT(FolderNames(folder), ::testing::UnorderedElementsAreArray(expected));
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "registry.A1b2C3"));
}

TEST(DefaultRegistryPathTest, FollowsXdgConfigHomeThenHome) {
  struct Case {
    const char* xdg;  // nullptr: unset
    const char* home;
    std::filesystem::path expected;
  };
  const Case cases[] = {
      {"/cfg", "/home/u", "/cfg/VelmoraStd/registry"},
      {"", "/home/u", "/home/u/.config/VelmoraStd/registry"},
      {nullptr, "/home/u", "/home/u/.config/VelmoraStd/registry"},
      {"relative/cfg", "/home/u", "/home/u/.config/VelmoraStd/registry"},
      {nullptr, nullptr, ""},
  };
  const char* saved_xdg = std::getenv("XDG_CONFIG_HOME");
  const char* saved_home = std::getenv("HOME");
  const std::string xdg_value = saved_xdg ? saved_xdg : "";
  const std::string home_value = saved_home ? saved_home : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    c.xdg ? ::setenv("XDG_CONFIG_HOME", c.xdg, 1) : ::unsetenv("XDG_CONFIG_HOME");
    c.home ? ::setenv("HOME", c.home, 1) : ::unsetenv("HOME");
    EXPECT_EQ(DefaultRegistryPath(), c.expected);
  }
  saved_xdg ? ::setenv("XDG_CONFIG_HOME", xdg_value.c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
  saved_home ? ::setenv("HOME", home_value.c_str(), 1) : ::unsetenv("HOME");
}

}  // namespace
}  // namespace velmora
