// What a player sees of a landing beyond its rules, through the program and its state dump: the
// marker under a waiting object, the shake of a heavy landing (and none under --calm), and Zibb's
// cheer at a hit and wince at a miss.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/JsonValue.h"
#include "tests/support/TestGame.h"
#include "tests/support/ZibbRun.h"

namespace {
/// One object dragged from the first tray box (71, 580 on the default device) to (x, y) over
/// frames 100 to 107, and the drop button touched at frame 140: it lands at frame 164.
std::string OneDrop(const TempDir& dir, double x, double y) {
  const std::string path = (dir.path / "drop.txt").string();
  std::ofstream out(path);
  out << "100 began 71 580\n";
  for (int i = 1; i <= 6; ++i) out << 100 + i << " moved " << 71 + (x - 71) * i / 6 << " " << 580 + (y - 580) * i / 6 << "\n";
  out << "107 ended " << x << " " << y << "\n140 began 568 480\n141 ended 568 480\n";
  return path;
}

/// The dump after `frames` frames of area 3 with the given tray and script.
JsonValue DumpAfter(const TempDir& dir, const std::string& args, int frames) {
  const std::string dump = (dir.path / ("d" + std::to_string(frames) + ".json")).string();
  const Outcome r = Zibb("--headless --seed 1 --area 3 " + args + " --frames " + std::to_string(frames) +
                             " --dump-state " + dump,
                         dir);
  EXPECT_EQ(r.code, 0) << r.err;
  return Dump(dump);
}

double ShakeSize(const JsonValue& d) { return std::hypot(d["shake"]["x"].AsNumber(), d["shake"]["y"].AsNumber()); }

constexpr int Landing = 164;  ///< the frame a dropped object lands in with OneDrop's script

TEST(LandingShow, EachObjectShowsItsMarkerFromLeavingTheTrayUntilItLands) {
  TempDir dir;
  const std::string script = (std::filesystem::path(__FILE__).parent_path() / "data" / "drag.txt").string();
  const std::string args = "--props rock,grenade,oil,bumper --replay " + script;
  // In the tray: none. Dragged off its box (the first one at frame 103, its box still fading):
  // marked at once. Placed: marked, pulsing. Falling (dropped at 178): marked, shrinking with the
  // object. Landed (at 203): none. The marker is always wider than the object.
  std::map<std::string, double> waiting;  // the widest marker of each kind while it waits
  for (const int frames : {95, 103, 160, 170, 186, 200, 204}) {
    SCOPED_TRACE("frame " + std::to_string(frames));
    const JsonValue d = DumpAfter(dir, args, frames);
    for (const JsonValue& p : d["props"].Elements()) {
      const std::string state = p["state"].AsString(), kind = p["kind"].AsString();
      const bool marked = p.Has("shadow") && p["shadow"].AsBool();
      EXPECT_EQ(marked, state == "fading" || state == "ready" || state == "falling") << kind << " " << state;
      if (!marked) continue;
      const double width = p["shadowWidth"].AsNumber();
      EXPECT_GT(width, 1.3 * p["width"].AsNumber()) << kind;
      if (state == "falling") {
        EXPECT_LT(width, 0.95 * waiting[kind]) << kind;
      } else {
        waiting[kind] = std::max(waiting[kind], width);
      }
    }
    if (frames == 103) {
      EXPECT_EQ(d["props"][0u]["state"].AsString(), "fading");
    }
  }
  EXPECT_EQ(waiting.size(), 4u);
}

TEST(LandingShow, APlacedObjectsMarkerPulsesGently) {
  TempDir dir;
  const std::string args = "--props rock --replay " + OneDrop(dir, 520, 280);
  double least = 1e9, most = 0;
  for (int frames = 111; frames < 140; frames += 3) {
    const JsonValue d = DumpAfter(dir, args, frames);
    const double w = d["props"][0u]["shadowWidth"].AsNumber();
    least = std::min(least, w);
    most = std::max(most, w);
  }
  EXPECT_GT(most, 1.08 * least);
  EXPECT_LT(most, 1.25 * least);
}

TEST(LandingShow, APropaneTankShakesThePlayingFieldBrieflyAndCalmKeepsItStill) {
  TempDir dir;
  const std::string args = "--props propaneTank --replay " + OneDrop(dir, 520, 280);
  EXPECT_EQ(ShakeSize(DumpAfter(dir, args, Landing - 1)), 0);  // at rest before it lands
  EXPECT_GT(ShakeSize(DumpAfter(dir, args, Landing + 2)), 1);
  EXPECT_EQ(ShakeSize(DumpAfter(dir, args, Landing + 30)), 0);  // still again within a second
  for (int f : {Landing + 2, Landing + 6}) EXPECT_EQ(ShakeSize(DumpAfter(dir, "--calm " + args, f)), 0);
}

TEST(LandingShow, ALightObjectDoesNotShake) {
  TempDir dir;
  const std::string args = "--props rock --replay " + OneDrop(dir, 520, 280);
  for (int f : {Landing + 1, Landing + 3}) EXPECT_EQ(ShakeSize(DumpAfter(dir, args, f)), 0);
}

TEST(LandingShow, ZibbCheersAHitAndThenIdlesAgain) {
  TempDir dir;
  // The tank's blast reaches the cars of the middle lanes.
  const std::string args = "--props propaneTank --replay " + OneDrop(dir, 520, 280);
  EXPECT_EQ(DumpAfter(dir, args, Landing - 1)["zibb"]["pose"].AsString(), "idle");
  const JsonValue hit = DumpAfter(dir, args, Landing + 3);
  int hurt = 0;
  for (const JsonValue& car : hit["cars"].Elements()) hurt += car["health"].AsNumber() < car["maxHealth"].AsNumber();
  ASSERT_GT(hurt, 0);
  EXPECT_EQ(hit["zibb"]["pose"].AsString(), "cheer");
  EXPECT_EQ(DumpAfter(dir, args, Landing + 60)["zibb"]["pose"].AsString(), "idle");
}

TEST(LandingShow, ZibbWincesWhenTheRoundsObjectsAllMissAndThenIdlesAgain) {
  TempDir dir;
  // The rock lands on the roofs below the road, where no car drives.
  const std::string args = "--props rock --replay " + OneDrop(dir, 200, 470);
  // He winces as its MISS! pops up, and long enough to be seen.
  EXPECT_EQ(DumpAfter(dir, args, Landing + 3)["zibb"]["pose"].AsString(), "idle");
  const JsonValue missed = DumpAfter(dir, args, Landing + 15);
  for (const JsonValue& car : missed["cars"].Elements()) EXPECT_EQ(car["health"].AsNumber(), car["maxHealth"].AsNumber());
  EXPECT_EQ(missed["zibb"]["pose"].AsString(), "wince");
  ASSERT_EQ(missed["captions"].Elements().size(), 1u);
  EXPECT_EQ(missed["captions"].Elements()[0]["word"].AsString(), "miss");
  EXPECT_EQ(DumpAfter(dir, args, Landing + 45)["zibb"]["pose"].AsString(), "wince");
  EXPECT_EQ(DumpAfter(dir, args, Landing + 90)["zibb"]["pose"].AsString(), "idle");
}
}  // namespace
