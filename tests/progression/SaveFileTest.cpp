// The save record and its file: first run, other versions, the start-up clamp, damaged files of
// every kind, and a save that can be interrupted at any moment without losing the old record.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/DocumentsFolder.h"
#include "platform/JsonValue.h"
#include "progression/Economy.h"
#include "progression/GiftSchedule.h"
#include "progression/ProgressionState.h"
#include "progression/ProgressionTuning.h"
#include "progression/SaveFile.h"
#include "tests/support/TestGame.h"
#include "tests/support/ZibbRun.h"

namespace fs = std::filesystem;

namespace {

constexpr int64_t T0 = 1700000000;  // the pinned wall clock of every test here

class SaveFileTest : public ::testing::Test {
 protected:
  TestGame t;
  Game& g = t.g();
  fs::path dir = t.saves.path;

  void SetUp() override { g.clock.Pin(T0); }

  fs::path File(const std::string& name = "slot41.dat") const { return dir / name; }
  void WriteFile(const std::string& text, const std::string& name = "slot41.dat") const {
    std::ofstream(File(name), std::ios::binary) << text;
  }
  std::string ReadFile(const std::string& name = "slot41.dat") const {
    std::ifstream in(File(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  /// Loads and gives what the loading printed.
  std::string Load() {
    ::testing::internal::CaptureStdout();
    LoadSaveData(g);
    return ::testing::internal::GetCapturedStdout();
  }
  /// The record a new game starts with at T0.
  static SaveData Fresh() {
    SaveData s;
    s.nextDeposit = T0 + 6;
    return s;
  }
  /// A record some way into the game, every field away from its new-record value.
  static SaveData Played() {
    SaveData s;
    s.coins = 1234;
    s.charlevel = 7;
    s.exp = 12.5;
    s.currDialog = 5;
    s.numTimesDeposited = 3;
    s.nextDeposit = T0 + 100;
    s.best = 250;
    return s;
  }
  /// The record as JSON with one field replaced by raw JSON text (or left out when text is empty).
  static std::string PlayedWith(const std::string& key, const std::string& raw) {
    std::string out = "{\"version\":1,\"cart\":[]";
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"coins", "1234"},   {"charlevel", "7"},          {"exp", "12.5"},
        {"currDialog", "5"}, {"numTimesDeposited", "3"}, {"nextDeposit", std::to_string(T0 + 100)},
        {"best", "250"}};
    for (const auto& [k, v] : fields) {
      const std::string value = k == key ? raw : v;
      if (!value.empty()) out += ",\"" + k + "\":" + value;
    }
    return out + "}";
  }
};

TEST_F(SaveFileTest, FirstRunMakesAndWritesANewRecord) {
  EXPECT_EQ(Load(), "creating new game\n");
  EXPECT_EQ(Progression(g).saveData, Fresh());
  EXPECT_EQ(Progression(g).saveDataLoaded, Fresh());
  JsonValue file;
  std::string error;
  ASSERT_TRUE(JsonValue::Parse(ReadFile(), file, error)) << error;
  std::vector<std::string> keys;
  for (const auto& [k, v] : file.Items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"cart", "charlevel", "coins", "currDialog", "exp", "nextDeposit",
                                            "numTimesDeposited", "version"}));  // no best
  EXPECT_TRUE(file["cart"].IsArray());
  EXPECT_EQ(file["cart"].Size(), 0u);
  EXPECT_EQ(file["version"].AsNumber(), 1);
  EXPECT_EQ(file["coins"].AsNumber(), 2000);
  EXPECT_EQ(file["charlevel"].AsNumber(), 1);
  EXPECT_EQ(file["exp"].AsNumber(), 0);
  EXPECT_EQ(file["currDialog"].AsNumber(), 1);
  EXPECT_EQ(file["numTimesDeposited"].AsNumber(), 0);
  EXPECT_EQ(file["nextDeposit"].AsNumber(), T0 + 6);
  EXPECT_FALSE(fs::exists(File("slot41.dat.tmp")));
}

TEST_F(SaveFileTest, ARecordComesBackAsItWasSaved) {
  for (SaveData s : {Played(), Fresh()}) {
    s.exp = 123.456789012345;
    DecodedSave d = DecodeSaveData(EncodeSaveData(s), Fresh());
    EXPECT_EQ(d.kind, SaveTextKind::Record);
    EXPECT_EQ(d.record, s);
    EXPECT_TRUE(d.repaired.empty());
  }
  Progression(g).saveData = Played();
  SaveGame(g);
  Progression(g).saveData = SaveData{};
  EXPECT_EQ(Load(), "");
  EXPECT_EQ(Progression(g).saveData, Played());
}

// Whatever the game counts up to is saved and loads back as it was: past a thousand million coins
// and experience (where the loader once stopped), and at the largest count the file keeps
// exactly, where the counts stop.
TEST_F(SaveFileTest, WhatTheGameCountsUpToLoadsBackAsItWasSaved) {
  const struct Case {
    const char* what;
    int64_t coins;
    double exp;
    int64_t gifts;
    int64_t coinsAfter;  ///< -1: whatever the gift gave
    double expAfter;
  } cases[] = {
      {"past a thousand million", 999999990, 1000000000, 3, -1, 1000000000 + 1120 * 0.7},
      {"at the largest count", MaxSavedCount - 5, double(MaxSavedCount) - 1, MaxSavedCount, MaxSavedCount,
       double(MaxSavedCount)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Progression(g).saveData = Played();
    Progression(g).saveData.coins = c.coins;
    Progression(g).saveData.exp = c.exp;
    Progression(g).saveData.numTimesDeposited = c.gifts;
    TakeFreeGift(g);
    GiveMoney(g, 1120, true);
    if (c.coinsAfter >= 0) {
      EXPECT_EQ(Progression(g).saveData.coins, c.coinsAfter);
    }
    EXPECT_GT(Progression(g).saveData.coins, c.coins);
    EXPECT_DOUBLE_EQ(Progression(g).saveData.exp, c.expAfter);
    EXPECT_EQ(Progression(g).saveData.numTimesDeposited, std::min(c.gifts + 1, MaxSavedCount));
    const SaveData written = Progression(g).saveData;
    Progression(g).saveData = SaveData{};
    EXPECT_EQ(Load(), "");
    EXPECT_EQ(Progression(g).saveData, written);
    EXPECT_FALSE(fs::exists(File("slot41.dat.bad")));
  }
}

TEST_F(SaveFileTest, AnyKeyOrderFractionsOfWholeNumbersAndAnEmptyObjectCartAreRead) {
  WriteFile(R"({"best":250.0,"nextDeposit":1700000100,"cart":{},"exp":12.5,"coins":1234.0,
               "numTimesDeposited":3,"currDialog":5,"charlevel":7.0,"version":1.0})");
  EXPECT_EQ(Load(), "");
  EXPECT_EQ(Progression(g).saveData, Played());
}

TEST_F(SaveFileTest, ARecordOfAnotherVersionIsKeptAsideBeforeANewGame) {
  // Someone's progress of another version of the game: never destroyed by the new record.
  for (const char* text : {R"({"version":2,"coins":99999,"charlevel":12,"currDialog":9})",
                           R"({"coins":99999,"charlevel":12,"currDialog":9})",
                           R"({"version":"1","coins":99999})", R"({"version":null,"coins":99999})",
                           R"({"version":0.5,"coins":99999})"}) {
    SCOPED_TRACE(text);
    WriteFile(text);
    EXPECT_EQ(Load(), "save of another version kept as slot41.dat.bad\ncreating new game\n");
    EXPECT_EQ(Progression(g).saveData, Fresh());
    EXPECT_EQ(DecodeSaveData(ReadFile(), SaveData{}).record, Fresh());  // the file holds the new record
    EXPECT_EQ(ReadFile("slot41.dat.bad"), text);
    fs::remove(File("slot41.dat.bad"));
  }
}

TEST_F(SaveFileTest, TheStartUpClampShortensAWaitOfThreeHoursOrMore) {
  struct Case {
    int64_t wait;
    int64_t after;
    const char* printed;
  };
  for (const Case& c : {Case{10800, 7200, "exceeded max\n"}, Case{10799, 10799, ""}, Case{7200, 7200, ""},
                        Case{86400 * 365, 7200, "exceeded max\n"}, Case{0, 0, ""}, Case{-5000, -5000, ""}}) {
    SCOPED_TRACE(c.wait);
    SaveData s = Played();
    s.nextDeposit = T0 + c.wait;
    WriteFile(EncodeSaveData(s));
    EXPECT_EQ(Load(), c.printed);
    EXPECT_EQ(Progression(g).saveData.nextDeposit, T0 + c.after);
    EXPECT_EQ(DecodeSaveData(ReadFile(), SaveData{}).record.nextDeposit, T0 + c.after);  // saved when shortened
  }
}

// ---- Damaged files ----

struct UnusableCase {
  const char* name;
  std::string text;
};
void PrintTo(const UnusableCase& c, std::ostream* os) { *os << c.name; }

class UnusableFile : public SaveFileTest, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableFile, IsKeptAsideAndReplacedByANewRecord) {
  WriteFile(GetParam().text);
  EXPECT_EQ(Load(), "damaged save kept as slot41.dat.bad\ncreating new game\n");
  EXPECT_EQ(Progression(g).saveData, Fresh());
  EXPECT_EQ(ReadFile("slot41.dat.bad"), GetParam().text);
  EXPECT_EQ(DecodeSaveData(ReadFile(), SaveData{}).record, Fresh());
  EXPECT_FALSE(fs::exists(File("slot41.dat.tmp")));
}

const std::string RealSave = R"({"cart":[],"charlevel":7,"coins":1234,"currDialog":5,"exp":12.5,"nextDeposit":1700000100,"numTimesDeposited":3,"version":1})";

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableFile,
    ::testing::Values(UnusableCase{"empty", ""}, UnusableCase{"blank", " \n\t"}, UnusableCase{"not_JSON", "slot 41"},
                      UnusableCase{"cut_short", RealSave.substr(0, RealSave.size() / 2)},
                      UnusableCase{"an_array", "[1,2,3]"}, UnusableCase{"an_empty_array", "[]"},
                      UnusableCase{"a_number", "1"}, UnusableCase{"a_string", "\"version\""},
                      UnusableCase{"null", "null"}, UnusableCase{"NaN_literal", R"({"version":1,"coins":NaN})"},
                      UnusableCase{"trailing_text", RealSave + "x"}, UnusableCase{"two_objects", RealSave + RealSave},
                      UnusableCase{"zero_bytes", std::string("\0\0\0\0", 4)},
                      UnusableCase{"bad_UTF8", "{\"version\":1,\"x\":\"\xff\xfe\"}"},
                      // Found by fuzzing: nesting deep enough to exhaust the stack of the reader.
                      UnusableCase{"nested_200000_deep", "{\"version\":1,\"x\":" + std::string(200000, '[') +
                                                             std::string(200000, ']') + "}"}),
    [](const auto& info) { return info.param.name; });

struct FieldCase {
  std::string key;
  std::string raw;  // the field's JSON text; empty leaves the field out
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.key << ": " << (c.raw.empty() ? "missing" : c.raw); }

class DamagedField : public SaveFileTest, public ::testing::WithParamInterface<FieldCase> {};

// The file as it was is kept aside first, with one line naming the field and where the original
// went; the repaired record is saved in its place at once, so that a game ended before its next
// save does not start anew.
TEST_P(DamagedField, TakesTheNewRecordValueAndTheRestIsKept) {
  const FieldCase& c = GetParam();
  const std::string original = PlayedWith(c.key, c.raw);
  WriteFile(original);
  EXPECT_EQ(Load(), "damaged save field " + c.key + " takes its first-run value; the original kept as slot41.dat.bad\n");
  SaveData expected = Played();
  const SaveData fresh = Fresh();
  if (c.key == "coins") expected.coins = fresh.coins;
  if (c.key == "charlevel") expected.charlevel = fresh.charlevel;
  if (c.key == "exp") expected.exp = fresh.exp;
  if (c.key == "currDialog") expected.currDialog = fresh.currDialog;
  if (c.key == "numTimesDeposited") expected.numTimesDeposited = fresh.numTimesDeposited;
  if (c.key == "nextDeposit") expected.nextDeposit = fresh.nextDeposit;
  if (c.key == "best") expected.best.reset();
  EXPECT_EQ(Progression(g).saveData, expected);
  EXPECT_TRUE(SaveDataInRange(Progression(g).saveData));
  EXPECT_EQ(ReadFile("slot41.dat.bad"), original);
  const DecodedSave saved = DecodeSaveData(ReadFile(), Fresh());
  EXPECT_EQ(saved.kind, SaveTextKind::Record);
  EXPECT_TRUE(saved.repaired.empty());
  EXPECT_EQ(saved.record, expected);
  const DecodedSave d = DecodeSaveData(original, Fresh());
  EXPECT_EQ(d.repaired, (std::vector<std::string>{c.key}));
}

std::vector<FieldCase> DamagedFields() {
  std::vector<FieldCase> out;
  const std::vector<std::string> keys = {"coins", "charlevel", "exp", "currDialog", "numTimesDeposited",
                                         "nextDeposit", "best"};
  // Wrong in every field: missing (but best, which may be absent), of another kind, negative,
  // absurdly large, beyond what a double holds (read as infinity), or overflowing a whole number.
  const std::vector<std::string> bad = {"",    "\"12\"", "true", "null", "[]", "{}", "-1",
                                        "1e300", "1e400", "-1e400", "18446744073709551616"};
  for (const std::string& k : keys) {
    for (const std::string& v : bad) {
      if (k == "best" && v.empty()) continue;
      out.push_back({k, v});
    }
    if (k != "exp") out.push_back({k, "2.5"});  // a fraction where a whole number belongs
  }
  for (const char* v : {"0", "21", "1e9"}) out.push_back({"charlevel", v});
  for (const char* v : {"0", "15"}) out.push_back({"currDialog", v});
  // Past the largest count the file keeps exactly.
  for (const char* k : {"coins", "exp", "numTimesDeposited", "best"}) out.push_back({k, "9007199254740992"});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedField, ::testing::ValuesIn(DamagedFields()), [](const auto& info) {
  std::string n = info.param.key + "_" + (info.param.raw.empty() ? "missing" : info.param.raw);
  for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return n + "_" + std::to_string(info.index);
});

TEST_F(SaveFileTest, EveryFieldDamagedStillGivesACompleteRecord) {
  WriteFile(R"({"version":1,"cart":"x","coins":"a","charlevel":-3,"exp":1e999,"currDialog":99,
               "numTimesDeposited":0.5,"nextDeposit":-1,"best":"b"})");
  EXPECT_EQ(Load(), "damaged save fields coins, charlevel, exp, currDialog, numTimesDeposited, nextDeposit, best "
                    "take their first-run values; the original kept as slot41.dat.bad\n");
  EXPECT_EQ(Progression(g).saveData, Fresh());
  EXPECT_EQ(DecodeSaveData(ReadFile("slot41.dat.bad"), Fresh()).repaired.size(), 7u);
}

TEST_F(SaveFileTest, NestingAsDeepAsAnyRealFileNeedsIsRead) {
  const std::string deep = std::string(62, '[') + std::string(62, ']');
  EXPECT_EQ(DecodeSaveData(R"({"version":1,"cart":)" + deep + "}", Fresh()).kind, SaveTextKind::Record);
  // Brackets inside a text are not nesting.
  EXPECT_EQ(DecodeSaveData(R"({"version":1,"note":")" + std::string(500, '[') + R"("})", Fresh()).kind,
            SaveTextKind::Record);
}

TEST_F(SaveFileTest, ABoundaryValueIsKept) {
  struct Case {
    std::string key, raw;
  };
  for (const Case& c : {Case{"charlevel", "20"}, Case{"charlevel", "1"}, Case{"currDialog", "14"},
                        Case{"coins", "0"}, Case{"coins", "1000002124"}, Case{"coins", "9007199254740991"},
                        Case{"exp", "1000001784.5"}, Case{"exp", "9007199254740991"}, Case{"exp", "0.0001"},
                        Case{"best", "0"}}) {
    SCOPED_TRACE(c.key + " " + c.raw);
    EXPECT_TRUE(DecodeSaveData(PlayedWith(c.key, c.raw), Fresh()).repaired.empty());
  }
}

// ---- Saving safely ----

TEST_F(SaveFileTest, ASaveInterruptedBeforeItsRenameLeavesTheOldFileLoadable) {
  Progression(g).saveData = Played();
  SaveGame(g);
  // What a crash between writing the temporary file and renaming it leaves behind: the old file
  // and a new, possibly partial, temporary one.
  SaveData newer = Played();
  newer.coins = 5000;
  const std::string text = EncodeSaveData(newer);
  WriteFile(text.substr(0, text.size() / 2), "slot41.dat.tmp.Ab12Cd");
  Progression(g).saveData = SaveData{};
  EXPECT_EQ(Load(), "");
  EXPECT_EQ(Progression(g).saveData, Played());
  Progression(g).saveData = newer;
  SaveGame(g);
  EXPECT_EQ(DecodeSaveData(ReadFile(), SaveData{}).record, newer);
  // A leftover is another game's write in progress as long as it is young; one an hour old was
  // left by a crash and goes at the next start-up, and nothing else does.
  const auto hoursAgo = [](int h) { return fs::file_time_type::clock::now() - std::chrono::hours(h); };
  WriteFile("old", "slot41.dat.tmp");
  WriteFile("old", "slot41.dat.tmp.Ef34Gh");
  WriteFile("kept", "slot41.dat.tmp.not-ours");
  WriteFile("kept", "slot42.dat.tmp.Ij56Kl");
  for (const char* f : {"slot41.dat.tmp", "slot41.dat.tmp.Ef34Gh", "slot41.dat.tmp.not-ours", "slot42.dat.tmp.Ij56Kl"}) {
    fs::last_write_time(File(f), hoursAgo(2));
  }
  EXPECT_EQ(Load(), "");
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"slot41.dat", "slot41.dat.tmp.Ab12Cd", "slot41.dat.tmp.not-ours",
                                            "slot42.dat.tmp.Ij56Kl"}));
}

TEST_F(SaveFileTest, ASaveNeverTouchesAnotherGamesTemporaryFile) {
  // Games sharing the folder: another one's temporary file, still being written, must be neither
  // removed nor renamed into place by this game's save (an empty slot41.dat would follow).
  for (const char* theirs : {"slot41.dat.tmp", "slot41.dat.tmp.Zz9Yy8"}) {
    SCOPED_TRACE(theirs);
    WriteFile("", theirs);
    Progression(g).saveData = Played();
    SaveGame(g);
    EXPECT_EQ(DecodeSaveData(ReadFile(), SaveData{}).record, Played());
    ASSERT_TRUE(fs::exists(File(theirs)));
    EXPECT_EQ(ReadFile(theirs), "");
    fs::remove(File(theirs));
  }
  // Nothing of the save's own is left behind.
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
  EXPECT_EQ(left, (std::vector<std::string>{"slot41.dat"}));
}

TEST_F(SaveFileTest, AFailedRenameKeepsTheOldFileAndLeavesNoTemporaryFile) {
  DocumentsFolder docs(dir.string());
  fs::create_directory(File("slot41.dat"));  // nothing can be renamed over a folder
  std::string why;
  EXPECT_FALSE(docs.Write("slot41.dat", "{}", why));
  EXPECT_FALSE(why.empty());
  EXPECT_TRUE(fs::is_directory(File("slot41.dat")));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  EXPECT_FALSE(docs.Write("../escape.dat", "{}"));
  EXPECT_FALSE(fs::exists(dir.parent_path() / "escape.dat"));
}

TEST_F(SaveFileTest, ALeftoverTemporaryLinkIsNeverWrittenThrough) {
  // A temporary name left as a link to another file must not let a save write into that file.
  const fs::path elsewhere = dir / "elsewhere.txt";
  std::ofstream(elsewhere) << "untouched";
  fs::create_symlink(elsewhere, File("slot41.dat.tmp"));
  Progression(g).saveData = Played();
  SaveGame(g);
  EXPECT_EQ(DecodeSaveData(ReadFile(), SaveData{}).record, Played());
  std::ifstream in(elsewhere);
  std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "untouched");
}

/// Whether files can be created in a folder (the permission bits do not bind every user).
bool Writable(const fs::path& folder) {
  const fs::path probe = folder / "probe";
  const bool ok = static_cast<bool>(std::ofstream(probe));
  fs::remove(probe);
  return ok;
}

TEST_F(SaveFileTest, ASaveThatCannotBeWrittenIsToldOnceAndPlayGoesOnUntilASaveSucceeds) {
  Progression(g).saveData = Played();
  SaveGame(g);
  const std::string before = ReadFile();
  struct Case {
    const char* name;
    std::function<bool()> spoil;  // false: this case cannot be set up here
    std::function<void()> mend;
  };
  const fs::path moved = dir.parent_path() / (dir.filename().string() + "-moved");
  const Case cases[] = {
      {"read-only folder",
       [&] {
         fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
         return !Writable(dir);
       },
       [&] { fs::permissions(dir, fs::perms::owner_all); }},
      {"the file's name taken by a folder",  // nothing can be renamed over it
       [&] {
         fs::rename(File(), dir / "kept");
         fs::create_directory(File());
         return true;
       },
       [&] {
         fs::remove(File());
         fs::rename(dir / "kept", File());
       }},
      {"the folder gone",
       [&] {
         fs::rename(dir, moved);
         return true;
       },
       [&] { fs::rename(moved, dir); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool spoiled = c.spoil();
    if (spoiled) {
      Progression(g).saveData.coins += 100;
      ::testing::internal::CaptureStdout();
      ::testing::internal::CaptureStderr();
      SaveGame(g);
      SaveGame(g);  // told once, not at every save
      const std::string out = ::testing::internal::GetCapturedStdout(), err = ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(out, "");
      EXPECT_EQ(Lines(err), 1) << err;
      EXPECT_NE(err.find("progress is not being saved"), std::string::npos) << err;
      EXPECT_NE(err.find(File().string()), std::string::npos) << err;
      EXPECT_TRUE(Progression(g).savesFailing);
      EXPECT_EQ(Progression(g).saveData.coins, 1334);  // the record goes on in memory
      t.RunFrames(2);                     // and so does the game
      Progression(g).saveData.coins -= 100;
    }
    c.mend();
    EXPECT_EQ(ReadFile(), before);
    EXPECT_TRUE(fs::is_directory(dir));
    if (spoiled) {
      // The next save that can be written ends it.
      ::testing::internal::CaptureStdout();
      SaveGame(g);
      EXPECT_EQ(::testing::internal::GetCapturedStdout(), "progress is being saved again\n");
      EXPECT_FALSE(Progression(g).savesFailing);
    } else {
      std::printf("(%s: the folder stays writable for this user; not tried)\n", c.name);
    }
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// ---- What lies in the save file's place ----

struct PlaceCase {
  const char* name;
  std::function<void(const fs::path&)> make;  // makes the thing at this path
  const char* reason;                          // what the console line says of it
  fs::file_type kept;                          // what lies at the name it is kept under
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class NotAFile : public SaveFileTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(NotAFile, IsNeitherWaitedOnNorReadWithoutEndButKeptAside) {
  const PlaceCase& c = GetParam();
  c.make(File());
  EXPECT_EQ(Load(), std::string("unreadable save (") + c.reason + ") kept as slot41.dat.bad\ncreating new game\n");
  EXPECT_EQ(Progression(g).saveData, Fresh());
  EXPECT_EQ(fs::symlink_status(File("slot41.dat.bad")).type(), c.kept);
  EXPECT_EQ(DecodeSaveData(ReadFile(), SaveData{}).record, Fresh());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotAFile,
    ::testing::Values(
        PlaceCase{"a_pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "not a regular file",
                  fs::file_type::fifo},
        PlaceCase{"a_folder", [](const fs::path& p) { fs::create_directory(p); }, "not a regular file",
                  fs::file_type::directory},
        PlaceCase{"a_link_to_an_endless_device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
                  "not a regular file", fs::file_type::symlink},
        PlaceCase{"a_link_to_nothing", [](const fs::path& p) { fs::create_symlink("nowhere", p); }, "no such file",
                  fs::file_type::symlink},
        PlaceCase{"a_file_past_the_size_cap",
                  [](const fs::path& p) {
                    std::ofstream(p) << "{}";
                    fs::resize_file(p, DocumentsFolder::MaxFileBytes + 1);  // sparse: costs no disk
                  },
                  "larger than 1 MiB", fs::file_type::regular}),
    [](const auto& info) { return info.param.name; });

TEST_F(SaveFileTest, AFileAtTheSizeCapIsRead) {
  std::string text = EncodeSaveData(Played());
  text.resize(DocumentsFolder::MaxFileBytes, ' ');
  WriteFile(text);
  EXPECT_EQ(Load(), "");
  EXPECT_EQ(Progression(g).saveData, Played());
}

TEST_F(SaveFileTest, EveryUnusableFileIsKeptUnderANameOfItsOwn) {
  // Earlier files set aside stay as they are; the next one takes the next free number.
  WriteFile("first damage", "slot41.dat.bad");
  fs::create_directory(File("slot41.dat.bad.2"));
  WriteFile("third damage");
  EXPECT_EQ(Load(), "damaged save kept as slot41.dat.bad.3\ncreating new game\n");
  EXPECT_EQ(ReadFile("slot41.dat.bad"), "first damage");
  EXPECT_TRUE(fs::is_directory(File("slot41.dat.bad.2")));
  EXPECT_EQ(ReadFile("slot41.dat.bad.3"), "third damage");
  WriteFile(R"({"version":2})");
  EXPECT_EQ(Load(), "save of another version kept as slot41.dat.bad.4\ncreating new game\n");
  EXPECT_EQ(ReadFile("slot41.dat.bad.4"), R"({"version":2})");
}

TEST_F(SaveFileTest, AFileThatCannotBeKeptAsideIsNeverSavedOver) {
  // Every name it could be kept under is taken: the game goes on in memory (anew, or with the one
  // damaged field repaired), says so, and no save of this run replaces the file.
  const struct Case {
    const char* what;
    std::string theirs;
    std::string console;
    SaveData record;
  } cases[] = {
      {"another version", R"({"version":3,"coins":77777})", "creating new game\n", Fresh()},
      {"a damaged field", PlayedWith("exp", "\"lots\""), "", [] {
         SaveData s = Played();
         s.exp = 0;
         return s;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Progression(g).savesBlocked = false;
    for (int n = 1; n <= MaxSavesKeptAside; ++n) WriteFile("older", n == 1 ? "slot41.dat.bad" : "slot41.dat.bad." + std::to_string(n));
    WriteFile(c.theirs);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Load(), c.console);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(err), 1) << err;
    EXPECT_NE(err.find("cannot be kept aside; progress is not being saved"), std::string::npos) << err;
    EXPECT_EQ(Progression(g).saveData, c.record);
    EXPECT_TRUE(Progression(g).savesBlocked);
    Progression(g).saveData.coins = 5;
    SaveGame(g);
    NewSaveData(g);
    EXPECT_EQ(ReadFile(), c.theirs);
    EXPECT_FALSE(fs::exists(File("slot41.dat.bad.101")));
  }
}

TEST(SaveFileShared, GamesSavingIntoOneFolderNeverShowEachOtherAnEmptyOrPartialFile) {
  // Four games save record after record into one folder while a fifth reads: every read finds a
  // whole record, whoever wrote it.
  TempDir dir;
  const DocumentsFolder docs(dir.path.string());
  SaveData s;
  s.nextDeposit = T0;
  ASSERT_TRUE(docs.Write("slot41.dat", EncodeSaveData(s)));
  std::vector<pid_t> games;
  for (int k = 0; k < 4; ++k) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SaveData r = s;
      for (int i = 0; i < 300; ++i) {
        r.coins = k * 1000 + i;
        docs.Write("slot41.dat", EncodeSaveData(r));
      }
      _exit(0);
    }
    games.push_back(child);
  }
  int reads = 0, whole = 0;
  for (bool running = true; running;) {
    running = false;
    for (pid_t p : games) running = running || waitpid(p, nullptr, WNOHANG) == 0;
    std::string text;
    ++reads;
    if (docs.Read("slot41.dat", text) && DecodeSaveData(text, SaveData{}).kind == SaveTextKind::Record) ++whole;
  }
  for (pid_t p : games) waitpid(p, nullptr, 0);
  EXPECT_EQ(whole, reads);
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir.path)) left.push_back(e.path().filename().string());
  EXPECT_EQ(left, (std::vector<std::string>{"slot41.dat"}));
}

TEST(SaveFileCrash, AKilledSaveLoopAlwaysLeavesTheOldOrTheNewRecord) {
  // A child saves record after record, each with one coin more, and is killed at random moments;
  // after each kill the file must hold the last record saved or the one after it, never anything
  // that would make a new game.
  TempDir dir;
  const DocumentsFolder docs(dir.path.string());
  SaveData s;
  s.nextDeposit = T0;
  s.coins = 0;
  ASSERT_TRUE(docs.Write("slot41.dat", EncodeSaveData(s)));
  std::mt19937 rng(41);
  std::uniform_int_distribution<int> delayUs(0, 4000);
  int64_t lastSeen = 0;
  int kills = 0, advanced = 0;
  const auto start = std::chrono::steady_clock::now();
  for (; kills < 250; ++kills) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::string text;
      docs.Read("slot41.dat", text);
      SaveData r = DecodeSaveData(text, SaveData{}).record;
      for (;;) {
        ++r.coins;
        docs.Write("slot41.dat", EncodeSaveData(r));
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    std::string text;
    ASSERT_TRUE(docs.Read("slot41.dat", text)) << "after kill " << kills;
    const DecodedSave d = DecodeSaveData(text, SaveData{});
    ASSERT_EQ(d.kind, SaveTextKind::Record) << "after kill " << kills << ": " << text;
    ASSERT_TRUE(d.repaired.empty()) << text;
    ASSERT_GE(d.record.coins, lastSeen) << "an older record came back";
    if (d.record.coins > lastSeen) ++advanced;
    lastSeen = d.record.coins;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GT(advanced, 0);  // the child got to save now and then
  std::printf("%d kills in %.1f s, %lld saves reached the file\n", kills, seconds, static_cast<long long>(lastSeen));
}

}  // namespace
