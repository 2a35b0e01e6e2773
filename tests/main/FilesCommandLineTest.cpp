// The files the program is given on its command line, run as a separate process: what it reads
// is refused in one line when it is no regular file of a sane size, what it writes is checked to
// the end, and a run whose progress could not be saved says so.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/DocumentsFolder.h"
#include "platform/JsonValue.h"
#include "platform/TouchScript.h"
#include "tests/support/TestGame.h"
#include "tests/support/ZibbRun.h"

namespace fs = std::filesystem;

namespace {

struct Case {
  const char* what;
  std::function<std::string(const TempDir&)> args;  // sets up what it needs in the folder
  int code;
  const char* said;  // a part of the one line on stderr; empty: nothing is said
};

TEST(FilesCommandLine, EachFileGivesItsOwnOutcome) {
  const Case cases[] = {
      {"replay of a pipe without a writer",
       [](const TempDir& d) {
         mkfifo((d.path / "fifo").c_str(), 0644);
         return "--headless --replay " + (d.path / "fifo").string();
       },
       2, "not a regular file"},
      {"replay of a folder", [](const TempDir& d) { return "--headless --replay " + d.path.string(); }, 2,
       "not a regular file"},
      {"replay of an endless device", [](const TempDir&) { return std::string("--headless --replay /dev/zero"); }, 2,
       "not a regular file"},
      {"replay past the size cap",
       [](const TempDir& d) {
         const fs::path p = d.path / "huge.txt";
         std::ofstream(p) << "1 began 10 10\n";
         fs::resize_file(p, TouchScript::MaxScriptBytes + 1);
         return "--headless --replay " + p.string();
       },
       2, "larger than 64 MiB"},
      // A last touch at frame 10^12 would have held the run for ever.
      {"replay with a touch past a year of play",
       [](const TempDir& d) {
         const fs::path p = d.path / "late.txt";
         std::ofstream(p) << "1 began 10 10\n1000000000000 ended 10 10\n";
         return "--headless --replay " + p.string();
       },
       2, "past a year of play"},
      {"wall clock past a signed count", [](const TempDir&) { return std::string("--headless --wall-clock 9223372036854775807"); },
       2, "bad wall-clock time"},
      {"wall clock a second past the latest", [](const TempDir&) { return std::string("--headless --wall-clock 32503680001"); },
       2, "bad wall-clock time"},
      {"wall clock at the latest", [](const TempDir&) { return std::string("--headless --frames 3 --wall-clock 32503680000"); },
       0, ""},
      {"recording to a full disk", [](const TempDir&) { return std::string("--headless --frames 3 --record /dev/full"); }, 1,
       "cannot write touch script /dev/full"},
      {"screenshot to a full disk", [](const TempDir&) { return std::string("--headless --frames 3 --screenshot /dev/full"); },
       1, "cannot write screenshot /dev/full"},
      {"state dump to a full disk", [](const TempDir&) { return std::string("--headless --frames 3 --dump-state /dev/full"); },
       1, "cannot write /dev/full"},
      {"save file a pipe",
       [](const TempDir& d) {
         fs::create_directories(d.path / "saves");
         mkfifo((d.path / "saves" / "slot41.dat").c_str(), 0644);
         return std::string("--headless --frames 3");
       },
       0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const Outcome r = Zibb(c.args(dir), dir);
    EXPECT_EQ(r.code, c.code) << r.err;
    if (*c.said) {
      EXPECT_EQ(Lines(r.err), 1) << r.err;
      EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    } else {
      EXPECT_EQ(r.err, "");
    }
  }
}

// Each way the progress can fail to reach the disk: one line on stderr, the notice on screen and
// in the dump, exit 5, and a record saved before left as it was.
TEST(FilesCommandLine, ARunWhoseProgressCannotBeSavedSaysSoOnScreenAndInItsExitCode) {
  const struct Case {
    const char* what;
    const char* saves;  ///< the --save-dir below the test's folder; empty: none
    const char* shell;  ///< run first in the program's shell
    const char* env;
    const char* said;
  } cases[] = {
      {"the save folder a file", "saves", "echo 'a file, not a folder' > saves && ", "", "cannot write"},
      // No per-user data folder and no --save-dir: never the folder the game was started from.
      {"no save folder", "", "", "-u HOME -u XDG_DATA_HOME", "no folder for saves"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path dump = dir.path / "dump.json", png = dir.path / "shot.png";
    const std::string shell = "cd " + dir.path.string() + " && " + c.shell;
    const Outcome r = Zibb("--headless --frames 30 --dump-state " + dump.string() + " --screenshot " + png.string(), dir,
                           c.saves, shell, c.env);
    EXPECT_EQ(r.code, 5) << r.err;
    EXPECT_EQ(Lines(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("progress is not being saved"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    const JsonValue s = Dump(dump);
    EXPECT_TRUE(s["saves"]["failing"].AsBool() || s["saves"]["blocked"].AsBool());
    EXPECT_TRUE(s["saveNotice"]["shown"].AsBool());
    EXPECT_EQ(s["saveNotice"]["text"].AsString(), "Progress is not*being saved");
    EXPECT_FALSE(fs::exists(dir.path / "slot41.dat"));
  }

  // With a folder that can be written, the same run saves and says nothing.
  TempDir good;
  const fs::path dump = good.path / "dump.json";
  const Outcome ok = Zibb("--headless --frames 30 --dump-state " + dump.string(), good);
  EXPECT_EQ(ok.code, 0) << ok.err;
  EXPECT_FALSE(Dump(dump)["saveNotice"]["shown"].AsBool());
}

// A file-size limit (ulimit -f 0) would have ended the program at its first save (SIGXFSZ): the
// write fails instead, as on a full disk (here the save of the area's first story dialog), and the
// record saved before stays as it was. The
// program's stderr goes through a pipe, which no size limit holds up.
TEST(FilesCommandLine, AFileSizeLimitIsASaveThatFails) {
  TempDir dir;
  ASSERT_EQ(Zibb("--headless --frames 3", dir).code, 0);
  const fs::path save = dir.path / "saves" / "slot41.dat";
  const std::string before = Slurp(save);
  const fs::path err = dir.path / "err.txt", code = dir.path / "code.txt";
  const std::string run = "(ulimit -f 0 && exec env -u DISPLAY -u WAYLAND_DISPLAY " ZIBB_BINARY " --save-dir " +
                          (dir.path / "saves").string() + " --headless --frames 30 --area 1 2>&1 >/dev/null) | cat > " +
                          err.string() + "; echo ${PIPESTATUS[0]} > " + code.string();
  ASSERT_EQ(std::system(("bash -c '" + run + "'").c_str()), 0);
  EXPECT_EQ(Slurp(code), "5\n") << Slurp(err);
  EXPECT_EQ(Lines(Slurp(err)), 1) << Slurp(err);
  EXPECT_NE(Slurp(err).find("progress is not being saved: cannot write"), std::string::npos) << Slurp(err);
  EXPECT_NE(Slurp(err).find("File too large"), std::string::npos) << Slurp(err);
  EXPECT_EQ(Slurp(save), before);
}

// One game at a time on a save folder: a second one says so in one line and ends with 6 before
// it opens a window or touches the record; once the first is gone, the folder is free again.
TEST(FilesCommandLine, ASecondGameOnTheSameSaveFolderSaysSoAndEndsWithSix) {
  TempDir dir;
  ASSERT_EQ(Zibb("--headless --frames 3", dir).code, 0);
  const std::string before = Slurp(dir.path / "saves" / "slot41.dat");
  {
    DocumentsFolder first((dir.path / "saves").string());
    std::string why;
    ASSERT_EQ(first.Lock(why), DocumentsFolder::LockResult::Held) << why;
    for (const char* args : {"--headless --frames 30", "--headless --autoplay --frames 300", "--frames 30"}) {
      SCOPED_TRACE(args);
      const Outcome r = Zibb(args, dir);
      EXPECT_EQ(r.code, 6) << r.err;
      EXPECT_EQ(Lines(r.err), 1) << r.err;
      EXPECT_NE(r.err.find("another game is playing from the save folder"), std::string::npos) << r.err;
      EXPECT_EQ(Slurp(dir.path / "saves" / "slot41.dat"), before);
    }
  }
  EXPECT_EQ(Zibb("--headless --frames 3", dir).code, 0);
}

}  // namespace
