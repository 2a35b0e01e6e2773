// The program's own player from a new save onwards, as separate runs of the program: what it
// reaches, that its sessions replay, that a stopped session goes on from its save, and that its
// touches are ones a hand makes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/TouchScript.h"
#include "tests/support/TestGame.h"
#include "tests/support/ZibbRun.h"

namespace {
/// A pinned wall clock, so the free gift falls due on the same frame in every run.
const std::string Pinned = " --headless --wall-clock 1700000000 --seed 11 ";

/// A number of the dump. A field that is missing (or not a number) fails the test, and what comes
/// back (not a number) fails every comparison made with it, so a field that disappeared from both
/// dumps cannot pass as equal.
double Number(const JsonValue& v, const std::string& key) {
  if (!v.Has(key) || !v[key].IsNumber()) {
    ADD_FAILURE() << "the dump has no number " << key << " in " << v.Dump();
    return std::nan("");
  }
  return v[key].AsNumber();
}
}  // namespace

TEST(Autoplay, FromANewSaveToLevelFiveItOpensAreaTwoAfterItsStory) {
  TempDir dir;
  const auto dump = dir.path / "d.json";
  const Outcome r = Zibb(Pinned + "--autoplay --until-level 5 --dump-state " + dump.string(), dir);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const JsonValue d = Dump(dump);
  const JsonValue& save = d["saveData"];
  EXPECT_EQ(Number(save, "charlevel"), 5);
  // Dialogs 1 to 5 have been read (the fifth announces the streets area) and the player has gone
  // there: it stops at its first shop, with nothing bought.
  EXPECT_EQ(Number(save, "currDialog"), 6);
  EXPECT_EQ(Number(d, "CurrentLevel"), 2);
  EXPECT_EQ(d["show"]["name"].AsString(), "shop");
  EXPECT_EQ(Number(d["show"]["shop"], "bought"), 0);
  // The bills it confirmed are the rounds the game played.
  EXPECT_GT(Number(d, "roundsPlayed"), 0);
}

TEST(Autoplay, ThePlainPlayerIsStillThereForComparison) {
  TempDir dir;
  const auto dump = dir.path / "d.json";
  const Outcome r = Zibb(Pinned + "--autoplay=plain --until-level 3 --dump-state " + dump.string(), dir);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Number(Dump(dump)["saveData"], "charlevel"), 3);
}

TEST(Autoplay, ARecordedSessionReplaysToTheSameDumpByteForByte) {
  TempDir dir;
  const auto script = dir.path / "r.txt", played = dir.path / "a.json", replayed = dir.path / "b.json";
  const std::string frames = " --frames 9000 ";
  Outcome r = Zibb(Pinned + frames + "--autoplay --record " + script.string() + " --dump-state " + played.string(), dir,
                   "saves-a");
  ASSERT_EQ(r.code, 0) << r.err;
  r = Zibb(Pinned + frames + "--replay " + script.string() + " --dump-state " + replayed.string(), dir, "saves-b");
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string a = Slurp(played), b = Slurp(replayed);
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  // The session was a real one: rounds were played and paid.
  EXPECT_GT(Number(Dump(played)["saveData"], "charlevel"), 1);
}

TEST(Autoplay, TheSameSeedPlaysTheSameGame) {
  TempDir dir;
  const auto a = dir.path / "a.json", b = dir.path / "b.json";
  ASSERT_EQ(Zibb(Pinned + "--autoplay --until-level 3 --dump-state " + a.string(), dir, "saves-a").code, 0);
  ASSERT_EQ(Zibb(Pinned + "--autoplay --until-level 3 --dump-state " + b.string(), dir, "saves-b").code, 0);
  EXPECT_EQ(Slurp(a), Slurp(b));
}

TEST(Autoplay, AStoppedSessionGoesOnFromItsSaveWithTheSameCoinsLevelAndStory) {
  TempDir dir;
  const auto first = dir.path / "a.json", again = dir.path / "b.json", on = dir.path / "c.json";
  ASSERT_EQ(Zibb(Pinned + "--autoplay --until-level 3 --dump-state " + first.string(), dir).code, 0);
  const JsonValue a = Dump(first);

  // Restarted, the player reads level 3 off the area select and is done at its first shop: the
  // game it finds is the one it left, and it has touched nothing of it.
  Outcome r = Zibb(Pinned + "--autoplay --until-level 3 --dump-state " + again.string(), dir);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const JsonValue b = Dump(again);
  EXPECT_EQ(b["saveDataLoaded"].Dump(), a["saveData"].Dump());
  for (const char* key : {"coins", "charlevel"}) EXPECT_EQ(Number(b["saveData"], key), Number(a["saveData"], key)) << key;
  EXPECT_GE(Number(b["saveData"], "currDialog"), Number(a["saveData"], "currDialog"));
  EXPECT_EQ(b["show"]["name"].AsString(), "shop");

  // And it plays on from there: the next level and its story.
  ASSERT_EQ(Zibb(Pinned + "--autoplay --until-level 4 --dump-state " + on.string(), dir).code, 0);
  const JsonValue c = Dump(on);
  EXPECT_EQ(Number(c["saveData"], "charlevel"), 4);
  EXPECT_GE(Number(c["saveData"], "currDialog"), Number(b["saveData"], "currDialog"));
  EXPECT_GE(Number(c["saveData"], "best"), Number(a["saveData"], "best"));
}

TEST(Autoplay, ItsTouchesAreOnesAHandMakes) {
  TempDir dir;
  const auto script = dir.path / "r.txt";
  ASSERT_EQ(Zibb(Pinned + "--frames 6000 --autoplay --record " + script.string(), dir).code, 0);
  std::vector<ScriptedTouch> touches;
  std::string error;
  ASSERT_TRUE(TouchScript::Parse(Slurp(script), touches, error)) << error;
  ASSERT_GT(touches.size(), 50u);

  // One finger; every touch begins, moves and ends in turn; a finger rests at least three frames
  // on the glass, lifts for a few between touches, and moves at most about two screen widths a
  // second (the content is 1136 units wide); no two events of one frame.
  const double maxStep = 2.0 * 1136 / 30;
  bool down = false;
  int64_t began = 0, lifted = -100, last = 0;
  double x = 0, y = 0;
  int drags = 0;
  for (const ScriptedTouch& line : touches) {
    SCOPED_TRACE(TouchScript::Line(line));
    const FingerTouch& t = line.touch;
    EXPECT_EQ(t.finger, touches.front().touch.finger);
    EXPECT_GT(line.frame, last);
    if (t.phase == TouchPhase::Began) {
      EXPECT_FALSE(down);
      EXPECT_GE(line.frame - lifted, 3);
      down = true;
      began = line.frame;
    } else {
      EXPECT_TRUE(down);
      EXPECT_NE(t.phase, TouchPhase::Cancelled);
      EXPECT_LE(std::hypot(t.x - x, t.y - y), maxStep * static_cast<double>(line.frame - last));
      if (t.phase == TouchPhase::Ended) {
        EXPECT_GE(line.frame - began, 3);
        drags += line.frame - began > 6;
        down = false;
        lifted = line.frame;
      }
    }
    x = t.x;
    y = t.y;
    last = line.frame;
  }
  EXPECT_FALSE(down);
  EXPECT_GT(drags, 4);  // objects were dragged onto the road, not only buttons tapped
}

TEST(Autoplay, ItsOptionsAreCheckedInOneLine) {
  for (const char* args : {"--headless --until-level 3", "--headless --autoplay --until-level 21",
                           "--headless --autoplay --until-level x", "--headless --autoplay --replay r.txt",
                           "--headless --autoplay=wild"}) {
    TempDir dir;
    const Outcome r = Zibb(args, dir);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_EQ(Lines(r.err), 1) << args << ": " << r.err;
  }
}
