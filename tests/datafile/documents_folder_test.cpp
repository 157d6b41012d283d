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

}  // namespace
}  // namespace velmora
