// The installed game: `cmake --install` into a folder of its own, then run from somewhere else the
// way a player starts it from the application menu, with no --data.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/PngSize.h"
#include "tests/support/TestGame.h"

namespace fs = std::filesystem;

namespace {
int Shell(const std::string& cmd) {
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
}  // namespace

TEST(Install, TheInstalledGameIsWhereTheDesktopLooksAndFindsItsDataFromAnotherFolder) {
  TempDir dir;
  const fs::path prefix = dir.path / "prefix";
  const fs::path log = dir.path / "log.txt";
  ASSERT_EQ(Shell(std::string(ZIBB_CMAKE) + " --install " + ZIBB_BUILD_DIR + " --prefix " + prefix.string() + " > " +
                log.string() + " 2>&1"),
            0)
      << Slurp(log);

  const fs::path program = prefix / "bin" / "zibb";
  EXPECT_EQ(access(program.c_str(), X_OK), 0) << program;
  const fs::path data = prefix / "share" / "zibb" / "data";
  for (const char* file : {"solids.json", "solids@2_1.png", "bg@2_1.png", "icon.png", "lanes.json"})
    EXPECT_TRUE(fs::is_regular_file(data / file)) << file;
  EXPECT_TRUE(fs::is_regular_file(prefix / "share" / "applications" / "zibb.desktop"));
  const fs::path icons = prefix / "share" / "icons" / "hicolor";
  for (int size : {48, 128, 256}) {
    const std::string box = std::to_string(size) + "x" + std::to_string(size);
    EXPECT_EQ(PngSize(icons / box / "apps" / "zibb.png"), std::make_pair(size, size)) << box;
  }
  EXPECT_TRUE(fs::is_regular_file(icons / "scalable" / "apps" / "zibb.svg"));

  // From a working folder of its own, far from the build's data/ and with no display.
  const fs::path elsewhere = dir.path / "elsewhere";
  fs::create_directories(elsewhere);
  const int code = Shell("cd " + elsewhere.string() + " && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                       program.string() + " --save-dir " + (dir.path / "saves").string() +
                       " --headless --frames 30 --screenshot s.png > " + log.string() + " 2>&1");
  EXPECT_EQ(code, 0) << Slurp(log);
  EXPECT_EQ(PngSize(elsewhere / "s.png"), std::make_pair(1136, 640));
}

TEST(Install, TheDesktopEntryPassesItsValidator) {
  if (Shell("command -v desktop-file-validate > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "desktop-file-validate is not installed (Debian package desktop-file-utils)";
  TempDir dir;
  const fs::path log = dir.path / "log.txt";
  const int code = Shell("desktop-file-validate " + std::string(ZIBB_SOURCE_DIR) + "/packaging/zibb.desktop > " +
                       log.string() + " 2>&1");
  EXPECT_EQ(code, 0) << Slurp(log);
  // Warnings and hints do not fail the validator; they would still be faults of the entry.
  EXPECT_EQ(Slurp(log), "");
}
