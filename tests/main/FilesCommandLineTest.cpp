// The files the program is given on its command line, run as a separate process: what it reads
// is refused in one line when it is no regular file of a sane size, what it writes is checked to
// the end, and a run whose progress could not be saved says so.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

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

TEST(FilesCommandLine, ARunWhoseProgressCannotBeSavedSaysSoOnScreenAndInItsExitCode) {
  TempDir dir;
  std::ofstream(dir.path / "saves") << "a file, not a folder";
  const fs::path dump = dir.path / "dump.json", png = dir.path / "shot.png";
  const Outcome r = Zibb("--headless --frames 30 --dump-state " + dump.string() + " --screenshot " + png.string(), dir);
  EXPECT_EQ(r.code, 5) << r.err;
  EXPECT_EQ(Lines(r.err), 1) << r.err;
  EXPECT_NE(r.err.find("progress is not being saved"), std::string::npos) << r.err;
  const JsonValue s = Dump(dump);
  EXPECT_TRUE(s["saves"]["failing"].AsBool());
  EXPECT_TRUE(s["saveNotice"]["shown"].AsBool());
  EXPECT_EQ(s["saveNotice"]["text"].AsString(), "Progress is not*being saved");
  EXPECT_TRUE(fs::exists(png));

  // With a folder that can be written, the same run saves and says nothing.
  TempDir good;
  const Outcome ok = Zibb("--headless --frames 30 --dump-state " + dump.string(), good);
  EXPECT_EQ(ok.code, 0) << ok.err;
  EXPECT_FALSE(Dump(dump)["saveNotice"]["shown"].AsBool());
}

}  // namespace
