// The objects through the program: the --props shortcut and a played round, as a player runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/JsonValue.h"
#include "tests/support/TestGame.h"
#include "tests/support/ZibbRun.h"

namespace {
/// Runs zibb headless with the arguments in a fresh folder; the exit code and what it wrote to stderr.
int RunZibb(const std::string& args, const TempDir& dir, std::string& err) {
  const Outcome r = Zibb("--headless " + args, dir);
  err = r.err;
  return r.code;
}
}  // namespace

TEST(ObjectsCommandLine, ABadPropsListIsNamedInOneLineAndEndsWithTwo) {
  struct Case {
    const char* list;
    const char* named;
  } cases[] = {{"rock,frisbee", "frisbee"}, {"0", "'0'"}, {"19", "19"}, {"rock,,egg", "''"},
               {"1,2,3,4,5,6", "6"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    TempDir dir;
    std::string err;
    EXPECT_EQ(RunZibb(std::string("--area 1 --props ") + c.list, dir, err), 2);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(c.named), std::string::npos) << err;
  }
}

TEST(ObjectsCommandLine, ADraggedAndDroppedRoundLeavesEffectsBodiesAndDamagedCars) {
  TempDir dir;
  const std::string dump = (dir.path / "d.json").string();
  const std::string shot = (dir.path / "s.png").string();
  std::string err;
  // The script drags the four objects from their tray boxes onto the lanes and touches the button.
  const std::string script = (std::filesystem::path(__FILE__).parent_path() / "data" / "drag.txt").string();
  ASSERT_EQ(RunZibb("--seed 1 --area 3 --props rock,grenade,oil,bumper --replay " + script +
                        " --frames 600 --screenshot " + shot + " --dump-state " + dump,
                    dir, err),
            0)
      << err;
  EXPECT_TRUE(std::filesystem::exists(shot));
  const JsonValue d = Dump(dump);

  // The oil puddle and the bumper stay on the road; the rock's impact and the grenade are gone.
  ASSERT_EQ(d["effects"].Size(), 1u);
  EXPECT_EQ(d["effects"][0]["kind"].AsString(), "oil");
  ASSERT_EQ(d["bodies"].Size(), 1u);
  EXPECT_EQ(d["bodies"][0]["kind"].AsString(), "bumper");
  ASSERT_EQ(d["props"].Size(), 1u);
  EXPECT_EQ(d["props"][0]["state"].AsString(), "landed");
  // Dropped at frame 178: the results were due at 178 + 270 frames, spawning has stopped.
  EXPECT_TRUE(d["round"]["dropped"].AsBool());
  EXPECT_FALSE(d["round"]["spawningCars"].AsBool());
  EXPECT_FALSE(d["round"]["showResults"].AsBool());
  int damagedAndCrazed = 0, oiled = 0;
  for (const JsonValue& car : d["cars"].Elements()) {
    damagedAndCrazed += car["health"].AsNumber() < 300 && car["craze"].AsNumber() > 0;
    oiled += car["oiled"].AsBool();
  }
  EXPECT_GE(damagedAndCrazed, 3);
  EXPECT_GE(oiled, 1);
}

TEST(ObjectsCommandLine, DraggingAPlacedObjectAgainAcrossTheDropButtonDropsNothing) {
  TempDir dir;
  const std::string dump = (dir.path / "d.json").string();
  std::string err;
  // Both objects placed, the drop button up, then the rock dragged down across it and back.
  const std::string script = (std::filesystem::path(__FILE__).parent_path() / "data" / "redrag.txt").string();
  ASSERT_EQ(RunZibb("--seed 1 --area 1 --props rock,balloon --replay " + script + " --frames 200 --dump-state " + dump,
                    dir, err),
            0)
      << err;
  const JsonValue d = Dump(dump);
  EXPECT_FALSE(d["round"]["dropped"].AsBool());
  ASSERT_EQ(d["props"].Size(), 2u);
  for (const JsonValue& p : d["props"].Elements()) EXPECT_EQ(p["state"].AsString(), "ready");
  // The rock is where the finger left it.
  EXPECT_DOUBLE_EQ(d["props"][0]["x"].AsNumber(), 560);
  EXPECT_DOUBLE_EQ(d["props"][0]["y"].AsNumber(), 300);
  ASSERT_EQ(d["buttons"].Size(), 1u);
  EXPECT_EQ(d["buttons"][0]["set"].AsString(), "_DropButton");
}
