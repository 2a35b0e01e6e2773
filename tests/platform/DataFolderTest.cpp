// Where the program looks for its data: beside itself in a build, under share/ when installed.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/TestGame.h"
#include "platform/DataFolder.h"

namespace fs = std::filesystem;

TEST(DataFolder, TheOptionWinsThenBesideTheProgramThenTheInstalledShareFolder) {
  struct Case {
    const char* what;
    bool beside, installed;
    const char* option;
    const char* expected;  // relative to the prefix
  } cases[] = {
      {"a build", true, false, "", "bin/data"},
      {"an installed game", false, true, "", "share/zibb/data"},
      {"both: the build's own data first", true, true, "", "bin/data"},
      {"neither: reported where a build puts it", false, false, "", "bin/data"},
      {"--data over both", true, true, "/elsewhere/data", "/elsewhere/data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir prefix;
    fs::create_directories(prefix.path / "bin");
    if (c.beside) fs::create_directories(prefix.path / "bin" / "data");
    if (c.installed) fs::create_directories(prefix.path / "share" / "zibb" / "data");
    // SDL names the program's folder with a trailing slash.
    const std::string programDir = (prefix.path / "bin").string() + "/";
    const fs::path expected = fs::path(c.expected).is_absolute() ? fs::path(c.expected) : prefix.path / c.expected;
    EXPECT_EQ(DataFolder::Find(c.option, programDir), expected.string());
  }
}

TEST(DataFolder, AnUnknownProgramFolderMeansTheWorkingFolder) {
  EXPECT_EQ(DataFolder::Find("", ""), (fs::path(".") / "data").string());
}
