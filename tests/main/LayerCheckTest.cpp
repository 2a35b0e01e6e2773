// The build's check of the layers' includes, run over a small tree of three folders: what it lets
// through and what it refuses, with the line it names.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TestGame.h"

namespace fs = std::filesystem;

namespace {
struct IncludeCase {
  const char* folder;   // where the including file lies
  const char* include;  // the include line
  bool refused;
};

// platform < frame < objects, each with one header of its own.
void MakeTree(const fs::path& root, const IncludeCase& c) {
  for (const char* folder : {"platform", "frame", "objects"}) {
    fs::create_directories(root / folder);
    std::ofstream(root / folder / "Own.h") << "#pragma once\n#include <vector>\n";
  }
  std::ofstream(root / c.folder / "Checked.cpp") << "#include \"" << c.folder << "/Own.h\"\n" << c.include << "\n";
}

int CheckTree(const fs::path& root, const fs::path& log) {
  const std::string cmd = std::string(ZIBB_CMAKE) + " -DSOURCE_DIR=" + root.string() +
                          " -DLAYERS=platform,frame,objects -P " + ZIBB_SOURCE_DIR +
                          "/tests/support/CheckLayers.cmake > " + log.string() + " 2>&1";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

TEST(LayerCheck, RefusesEveryIncludeThatLeavesTheFolderView) {
  const IncludeCase cases[] = {
      {"frame", "#include \"platform/Own.h\"", false},
      {"objects", "#include \"frame/Own.h\"", false},
      {"frame", "#include <vector>", false},
      {"platform", "#include <SDL2/SDL.h>", false},
      {"frame", "#include \"../objects/Own.h\"", true},     // past the include path, beside the file
      {"frame", "#  include \"frame/../objects/Own.h\"", true},
      {"frame", "#include \"objects/Own.h\"", true},        // a folder above
      {"platform", "#include <frame/Own.h>", true},
      {"frame", "#include \"Own.h\"", true},                // found beside the file, not through the view
      {"frame", "#include \"tests/support/TestGame.h\"", true},
      {"frame", "#include \"frame/Missing.h\"", true},
      {"frame", "#include <SDL2/SDL.h>", true},
      {"objects", "#include <box2d/box2d.h>", true},
  };
  for (const IncludeCase& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + ": " + c.include);
    TempDir dir;
    const fs::path root = dir.path / "tree", log = dir.path / "log.txt";
    MakeTree(root, c);
    const int code = CheckTree(root, log);
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    if (c.refused) {
      EXPECT_NE(code, 0) << text.str();
      // The message names the file and the line.
      EXPECT_NE(text.str().find("Checked.cpp"), std::string::npos) << text.str();
      EXPECT_NE(text.str().find(c.include), std::string::npos) << text.str();
    } else {
      EXPECT_EQ(code, 0) << text.str();
    }
  }
}
