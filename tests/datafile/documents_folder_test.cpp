#include "datafile/documents_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>

#include "../support/temp_folder.h"

namespace velmora {
namespace {

using testing_support::TempFolder;

// HOME and XDG_CONFIG_HOME in a folder of the test's own; user-dirs.dirs is written there.
class DocumentsFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder.path() / "config");
    ::setenv("HOME", folder.path().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folder.path() / "config").c_str(), 1);
  }
  std::filesystem::path Dirs() const { return folder.path() / "config/user-dirs.dirs"; }

  TempFolder folder;
};

TEST_F(DocumentsFolderTest, TheDocumentsLineNamesTheFolder) {
  const std::filesystem::path home = folder.path();
  struct Case {
    const char* dirs;
    std::filesystem::path folder;
  };
  const Case cases[] = {
      {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n", home / "Papers"},
      {"XDG_DOCUMENTS_DIR=\"/srv/documents\"", "/srv/documents"},
      {"# only a comment\r\nXDG_DOCUMENTS_DIR=\"$HOME\"\r\n", home},
      {"XDG_DOCUMENTS_DIR=\"relative\"\n", home / "Documents"},
      {"", home / "Documents"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dirs);
    folder.Write("config/user-dirs.dirs", c.dirs);
    EXPECT_EQ(UserDocumentsFolder(), c.folder);
  }
}

TEST_F(DocumentsFolderTest, NoFileOrAFifoInItsPlaceGiveTheUsualFolderAtOnce) {
  EXPECT_EQ(UserDocumentsFolder(), folder.path() / "Documents");
  ASSERT_EQ(::mkfifo(Dirs().c_str(), 0600), 0);
  EXPECT_EQ(UserDocumentsFolder(), folder.path() / "Documents");
}

// A home and a config folder whose names are no UTF-8 stay the same bytes in the folder named.
TEST_F(DocumentsFolderTest, AHomeWhoseNameIsNoTextIsKeptAsItsBytes) {
  for (const char* name : {"\xe9t\xe9", "\xff\xfe"}) {
    const std::filesystem::path home = folder.path() / name;
    std::filesystem::create_directories(home / ".config");
    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(UserDocumentsFolder().native(), (home / "Documents").native());
    folder.Write(std::string(name) + "/.config/user-dirs.dirs",
                 std::string("XDG_DOCUMENTS_DIR=\"$HOME/Pap\xe9rs\"\n"));
    EXPECT_EQ(UserDocumentsFolder().native(), (home / "Pap\xe9rs").native());
  }
}

}  // namespace
}  // namespace velmora
