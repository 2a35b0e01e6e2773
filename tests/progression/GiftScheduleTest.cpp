// The free gift in the program itself: with the wall clock pinned, a headless run that leaves the
// splash shows the countdown on the menu and then, six seconds after the new game was made, the
// button in its place.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/JsonValue.h"
#include "tests/support/TestGame.h"
#include "tests/support/ZibbRun.h"

namespace {

/// The state dump of a headless run of `frames` frames that touches the splash once.
JsonValue RunMenu(const TempDir& dir, int frames) {
  const std::string replay = (dir.path / "splash.txt").string();
  std::ofstream(replay) << "10 began 300 300\n11 ended 300 300\n";
  const std::string dump = (dir.path / ("dump" + std::to_string(frames) + ".json")).string();
  const Outcome r = Zibb("--headless --seed 1 --wall-clock 1700000000 --replay " + replay + " --frames " +
                             std::to_string(frames) + " --dump-state " + dump,
                         dir, "saves" + std::to_string(frames));
  EXPECT_EQ(r.code, 0) << r.err;
  return Dump(dump);
}

TEST(GiftSchedule, TheCountdownGivesWayToTheButtonOnTheSecond) {
  TempDir dir;
  struct Case {
    int frames;
    const char* countdown;  // the text last set
    bool button;
  };
  // The new game's gift falls due 6 s after the pinned start: in the tick of frame 181.
  for (const Case& c : {Case{60, "FREE ; in 5 secs", false}, Case{180, "FREE ; in 1 secs", false},
                        Case{181, "FREE ; in 0 secs", true}, Case{400, "FREE ; in 0 secs", true}}) {
    SCOPED_TRACE(c.frames);
    const JsonValue d = RunMenu(dir, c.frames);
    const JsonValue& gift = d["deposit"];
    ASSERT_TRUE(gift.IsObject());
    EXPECT_EQ(gift["countdown"].AsString(), c.countdown);
    EXPECT_EQ(gift["countdownShown"].AsBool(), !c.button);
    EXPECT_EQ(gift["buttonShown"].AsBool(), c.button);
    EXPECT_EQ(d["saveDataLoaded"]["nextDeposit"].AsNumber(), 1700000006);
  }
}

}  // namespace
