// The program played from its splash by a touch replay, as a recorded session would play it.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/ZibbRun.h"

namespace {

TEST(ScreensReplay, ATouchScriptPlaysFromTheSplashThroughTheStoryAndTheShopToTheTray) {
  TempDir dir;
  const auto script = dir.path / "session.txt";
  {
    // Default device (1136 × 640): the splash, the start button, the eleven lines of the first
    // dialog, the rock twice.
    std::ofstream out(script);
    out << "10 began 568 320\n11 ended 568 320\n"
           "20 began 568 594\n21 ended 568 594\n";
    for (int i = 0; i < 11; ++i) out << 30 + 6 * i << " began 386 341\n" << 31 + 6 * i << " ended 386 341\n";
    out << "110 began 451.5 229.4\n111 ended 451.5 229.4\n"
           "115 began 698 595\n116 ended 698 595\n"
           "120 began 698 595\n121 ended 698 595\n";
  }
  const auto mid = dir.path / "dialog.json";
  Outcome r = Zibb("--headless --seed 2 --wall-clock 1700000000 --frames 40 --replay " + script.string() +
                       " --dump-state " + mid.string(),
                   dir, "mid");
  ASSERT_EQ(r.code, 0) << r.err;
  const JsonValue d = Dump(mid);
  EXPECT_EQ(d["show"]["name"].AsString(), "dialog");
  EXPECT_EQ(d["show"]["dialog"].AsNumber(), 1);
  EXPECT_EQ(d["show"]["line"].AsNumber(), 3);  // two taps so far

  const auto end = dir.path / "end.json";
  r = Zibb("--headless --seed 2 --wall-clock 1700000000 --frames 200 --replay " + script.string() +
               " --dump-state " + end.string(),
           dir);
  ASSERT_EQ(r.code, 0) << r.err;
  const JsonValue s = Dump(end);
  EXPECT_EQ(s["show"]["name"].AsString(), "play");
  EXPECT_TRUE(s["show"]["dragHint"].AsBool());  // area 1, a second after the shop went
  EXPECT_EQ(s["props"].Size(), 2u);
  EXPECT_EQ(s["props"][0]["kind"].AsString(), "rock");
  EXPECT_EQ(s["saveData"]["coins"].AsNumber(), 1800);
  EXPECT_EQ(s["saveData"]["currDialog"].AsNumber(), 2);
  for (const JsonValue& b : s["buttons"].Elements()) EXPECT_NE(b["set"].AsString(), "GoBack");
}

}  // namespace
