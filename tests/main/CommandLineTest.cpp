// The program's command line, run as a separate process the way a player or CI runs it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/JsonValue.h"
#include "tests/support/PngSize.h"
#include "tests/support/TestGame.h"
#include "tests/support/ZibbRun.h"


TEST(CommandLine, BadOptionsSayWhatIsWrongInOneLineAndExitWithTwo) {
  // Each entry is a whole argument string that relies on shell quoting: '' arrives as an empty
  // argument, and the printf substitution arrives as one argument with a real line break in it.
  const char* bad[] = {"--frobnicate",          "--device toaster", "--frames -3", "--frames",
                       "--window 12",           "--seed x",         "--area 6",    "--wall-clock soon",
                       "--headless --replay /nonexistent/script.txt",
                       // an empty value is no value
                       "--headless --replay ''", "--headless --props ''", "--headless --data ''",
                       "--headless --dump-state ''",
                       // a line break in the quoted argument stays out of the message
                       "--device \"$(printf 'toa\\nster')\""};
  for (const char* args : bad) {
    TempDir dir;
    const Outcome r = Zibb(args, dir);
    EXPECT_EQ(r.code, 2) << args;
    // Counting lines is what catches the broken device name: a message that echoed it raw would
    // spread over two lines.
    EXPECT_EQ(Lines(r.err), 1) << args << ": " << r.err;
  }
}

// --help names every option once, each on a line of its own, and they are the options of the
// README's table; the parser knows each of them.
TEST(CommandLine, HelpNamesEachOptionOnceAsTheReadmeTableDoes) {
  TempDir dir;
  const std::string out = (dir.path / "help.txt").string();
  // This run needs standard output, so it redirects into a file through the shell and reads that
  // back. A result of 0 means the program itself exited with 0.
  ASSERT_EQ(std::system((std::string(ZIBB_BINARY) + " --help > " + out).c_str()), 0);
  std::map<std::string, int> help;
  std::map<std::string, std::string> shape;  // the option and what follows it on its line
  std::istringstream lines(Slurp(out));
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    // Group 1 keeps an "=word" ending, so an option and its "=word" form are counted as separate
    // entries. Group 3 is the upper-case placeholder of an option that takes a value: "  --frames
    // N" gives "--frames" and " N", while an option without a value leaves it empty. Lines
    // indented deeper than two spaces don't match.
    if (std::regex_search(line, m, std::regex("^  (--[a-z-]+(=[a-z]+)?)( [A-Z]+)?"))) {
      ++help[m[1]];
      shape[m[1]] = m[3];
    }
  }
  std::set<std::string> readme;
  std::istringstream table(Slurp(std::filesystem::path(ZIBB_SOURCE_DIR) / "README.md"));
  bool inTable = false;
  for (std::string line; std::getline(table, line);) {
    // A "### " heading does not begin with "## ", so subsections stay inside the options section;
    // the next heading of the same level ends it.
    if (line.rfind("## Command-line options", 0) == 0) inTable = true;
    else if (line.rfind("## ", 0) == 0) inTable = false;
    if (!inTable || line.rfind("| `--", 0) != 0) continue;
    // Only the first cell is searched, so an option merely mentioned in a description does not
    // count: "| `--a N` | see `--b` |" yields just --a. A cell that lists several options yields
    // them all.
    const std::string cell = line.substr(0, line.find(" |", 2));
    const std::regex option("--[a-z-]+(=[a-z]+)?");
    for (std::sregex_iterator it(cell.begin(), cell.end(), option), end; it != end; ++it)
      readme.insert(it->str());
  }
  std::set<std::string> named;
  for (const auto& [option, count] : help) {
    EXPECT_EQ(count, 1) << option;
    named.insert(option);
  }
  // Comparing whole sets fails in both directions, for an option only the help has and for one
  // only the table has.
  EXPECT_EQ(named, readme);
  for (const auto& [option, value] : shape) {
    SCOPED_TRACE(option);
    // The x may well be a bad value for the option, so the exit code is not checked. Only an
    // "unknown option" message would show that the parser lacks it.
    const Outcome r = Zibb(option + (value.empty() ? "" : " x") + " --help", dir);
    EXPECT_EQ(r.err.find("unknown option"), std::string::npos) << r.err;
  }
}

TEST(CommandLine, WithoutADisplayTheWindowRefusesInOneLine) {
  TempDir dir;
  const Outcome r = Zibb("--frames 5", dir);
  // Code 3 is also what damaged art gives further down, while the bad command lines in these tests
  // give 2.
  EXPECT_EQ(r.code, 3);
  EXPECT_EQ(Lines(r.err), 1) << r.err;
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

TEST(CommandLine, EveryDeviceGivesItsOwnProfileAndScreenshotSize) {
  // The screenshot size is listed apart from W and H because they can differ: kindle-fire works
  // with a height of 768 but writes 600 rows. The capped suffix differs from hdStr only on
  // ipad-retina, where @4_2 drops to @2_1.
  struct Case {
    const char* device;
    double W, H, hdmod;
    const char* hdStr;
    const char* capped;
    int pngW, pngH;
  } cases[] = {
      {"ipad-retina", 2048, 1536, 4.2, "@4_2", "@2_1", 2048, 1536},
      {"ipad", 1024, 768, 2.1, "@2_1", "@2_1", 1024, 768},
      {"iphone5", 1136, 640, 2.1, "@2_1", "@2_1", 1136, 640},
      {"iphone4", 960, 640, 2.1, "@2_1", "@2_1", 960, 640},
      {"kindle-fire", 1024, 768, 2.1, "@2_1", "@2_1", 1024, 600},
      {"galaxy-tab", 1024, 768, 2.1, "@2_1", "@2_1", 1024, 600},
      {"nook-color", 1024, 768, 2.1, "@2_1", "@2_1", 1024, 600},
      {"phone", 480, 320, 1, "", "", 480, 320},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    TempDir dir;
    const auto png = dir.path / "a.png";
    const auto json = dir.path / "s.json";
    const Outcome r = Zibb(std::string("--headless --frames 90 --device ") + c.device + " --screenshot " + png.string() +
                           " --dump-state " + json.string(),
                       dir);
    ASSERT_EQ(r.code, 0) << r.err;
    const JsonValue s = Dump(json);
    EXPECT_EQ(s["W"].AsNumber(), c.W);
    EXPECT_EQ(s["H"].AsNumber(), c.H);
    // These comparisons are exact, so the dump has to write 4.2 and 2.1 with enough digits to read
    // back as the same doubles.
    EXPECT_EQ(s["hdmod"].AsNumber(), c.hdmod);
    EXPECT_EQ(s["hdStr"].AsString(), c.hdStr);
    EXPECT_EQ(s["hdStrForCappedTextures"].AsString(), c.capped);
    // Game time runs at 30 frames a second, so 90 frames make 3.
    EXPECT_EQ(s["gtime"].AsNumber(), 3);
    EXPECT_EQ(s["frames"].AsNumber(), 90);
    EXPECT_EQ(PngSize(png), std::make_pair(c.pngW, c.pngH));
  }
}

TEST(CommandLine, ARecordedRunReplaysToTheSameState) {
  TempDir dir;
  const auto script = dir.path / "touches.txt";
  {
    // The inner block closes the stream, so the script is completely on disk before the program
    // opens it.
    std::ofstream out(script);
    // The script mixes a whole-line comment, a trailing one, a fractional coordinate, and touches
    // with and without the finger number at the end.
    out << "# a tap and a drag\n5 began 100 100\n6 ended 100 100\n"
           "20 began 300.5 200 1\n21 moved 310 210 1  # drag\n22 ended 320 220 1\n";
  }
  const auto rec = dir.path / "rec.txt";
  const auto s1 = dir.path / "s1.json";
  const auto s2 = dir.path / "s2.json";
  Outcome r = Zibb("--headless --seed 4 --wall-clock 1700000000 --frames 60 --area 5 --replay " + script.string() +
                   " --record " + rec.string() + " --dump-state " + s1.string(),
               dir);
  ASSERT_EQ(r.code, 0) << r.err;
  // The replay starts from the same save record: the first run has seen the first story dialog.
  std::filesystem::remove_all(dir.path / "saves");
  // Seed, clock, frame count and area must match the first run; a difference in any of them could
  // change the dump.
  r = Zibb("--headless --seed 4 --wall-clock 1700000000 --frames 60 --area 5 --replay " + rec.string() +
               " --dump-state " + s2.string(),
           dir);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Slurp(s1), Slurp(s2));
  // Equal dumps could also come from two runs that both ignored the touches, so the recording
  // itself is checked. It writes coordinates with three decimals: 310 becomes 310.000.
  EXPECT_NE(Slurp(rec).find("21 moved 310.000 210.000 1"), std::string::npos) << Slurp(rec);
}

TEST(CommandLine, AMalformedTouchScriptIsRejectedWithItsLine) {
  TempDir dir;
  const auto script = dir.path / "bad.txt";
  {
    std::ofstream out(script);
    out << "5 began 1 1\n6 wiggled 1 1\n";
  }
  const Outcome r = Zibb("--headless --replay " + script.string(), dir);
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
}

TEST(CommandLine, MissingOrDamagedArtEndsTheProgramNamingTheFile) {
  // Each case breaks one built file of the 2.1 resolution in a copy of the data folder.
  struct Case {
    const char* file;
    bool remove;  // otherwise overwritten with garbage
  } cases[] = {{"props@2_1.json", true}, {"solids@2_1.png", true}, {"text@2_1.json", false}, {"buttons@2_1.png", false}};
  for (const Case& c : cases) {
    TempDir dir;
    const auto data = dir.path / "data";
    // Every case damages its own fresh copy, which leaves the built data intact for the other
    // tests.
    std::filesystem::copy(ZIBB_DATA_DIR, data, std::filesystem::copy_options::recursive);
    if (c.remove) {
      std::filesystem::remove(data / c.file);
    } else {
      std::ofstream(data / c.file, std::ios::binary | std::ios::trunc) << "not what it should be";
    }
    // On iphone5 the suffix is @2_1, so the broken file belongs to the set this run loads. The
    // fault has to show within three frames.
    const Outcome r = Zibb("--headless --device iphone5 --frames 3 --data " + data.string(), dir);
    EXPECT_EQ(r.code, 3) << c.file;
    EXPECT_EQ(Lines(r.err), 1) << c.file << ": " << r.err;
    EXPECT_NE(r.err.find(c.file), std::string::npos) << r.err;
  }
}

TEST(CommandLine, GalleryShowsEverySheetAndRejectsWhatIsNotThere) {
  for (const char* sheet : {"solids", "props", "buttons", "text", "select", "narrative", "alphas", "hands"}) {
    TempDir dir;
    const auto png = dir.path / "g.png";
    const Outcome r = Zibb(std::string("--headless --gallery ") + sheet + " --device ipad --frames 30 --screenshot " + png.string(), dir);
    EXPECT_EQ(r.code, 0) << sheet << ": " << r.err;
    EXPECT_TRUE(std::filesystem::exists(png)) << sheet;
  }
  // A page past the end of a real sheet counts as a command-line error, just like a sheet that
  // does not exist.
  for (const char* args : {"--gallery nosuchsheet", "--gallery solids --page 99"}) {
    TempDir dir;
    const Outcome r = Zibb(std::string("--headless --frames 3 ") + args, dir);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_EQ(Lines(r.err), 1) << args << ": " << r.err;
  }
}
