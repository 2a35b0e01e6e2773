// A whole session played by touches alone, each one placed where the state dump says its button
// is: splash, menu, area 1 with its story, the shop, dragging, the drop, the results, the next
// round, an unlock, and going back with a refund.
#include "objects/ObjectsState.h"
#include "objects/Prop.h"
#include "progression/ProgressionState.h"
#include "screens/Dialog.h"
#include "tests/screens/ScreensFixture.h"

namespace {

class PlayThrough : public ::testing::Test {
 protected:
  ScreensGame s;
  Game& g = s.g;

  /// Runs frames until the dump names the screen, at most `limit` frames.
  bool RunUntil(const std::string& screen, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (s.ScreenName() == screen) return true;
      s.t.RunFrames(1);
    }
    return s.ScreenName() == screen;
  }
  bool RunUntilButton(const std::string& set, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (s.Shows(set)) return true;
      s.t.RunFrames(1);
    }
    return false;
  }
  void TapBubble() {
    const JsonValue screen = s.Dump()["show"];
    ASSERT_EQ(screen["name"].AsString(), "dialog");
    const double x = std::floor(g.profile.W / 2 * 0.68), y = g.profile.H / 2 + 10 * g.profile.hdmod;
    s.Tap(x, y);
    s.t.RunFrames(2);
  }
  /// Buys tile 1 until the shop is done, then drags every object up over the road and drops.
  void PlayRound() {
    ASSERT_TRUE(RunUntil("shop"));
    while (!s.Dump()["show"]["shop"]["done"].AsBool()) {
      s.ChooseTile(1);
      s.t.RunFrames(1);
      s.Press("_BuyButton");
      s.t.RunFrames(1);
    }
    ASSERT_TRUE(RunUntil("play"));
    for (const Prop* p : std::vector<Prop*>(Objects(g).props)) {
      const double x = p->icon->x, y = p->icon->y, up = 150 * g.profile.hdmod;
      s.Deliver(TouchPhase::Began, x, y);
      for (int k = 1; k <= 5; ++k) s.Deliver(TouchPhase::Moved, x, y - up * k / 5);
      s.Deliver(TouchPhase::Ended, x, y - up);
      s.t.RunFrames(1);
    }
    ASSERT_TRUE(RunUntilButton("_DropButton", 60));
    s.Press("_DropButton");
    ASSERT_TRUE(RunUntil("results", 400));
    ASSERT_TRUE(RunUntilButton("_OkayButton", 200));
  }
};

TEST_F(PlayThrough, FromTheSplashToAnUnlockAndBackWithARefund) {
  LoadSplash(g);
  EXPECT_EQ(s.ScreenName(), "splash");
  s.t.RunFrames(10);
  s.Tap(g.profile.W / 2, g.profile.H / 2);
  ASSERT_EQ(s.ScreenName(), "menu");
  s.Press("StartLevel");
  s.t.RunFrames(1);

  // The first story dialog, read to its end; it opens the shop.
  ASSERT_EQ(s.ScreenName(), "dialog");
  EXPECT_EQ(s.Dump()["show"]["dialog"].AsNumber(), 1);
  EXPECT_FALSE(s.Shows("GoBack"));
  for (int line = 1; line <= 11; ++line) {
    EXPECT_EQ(s.Dump()["show"]["line"].AsNumber(), line);
    TapBubble();
  }
  ASSERT_EQ(s.ScreenName(), "shop");
  EXPECT_TRUE(s.Shows("GoBack"));

  // The first round: two rocks, dragged over the road and dropped; the results pay out.
  const int64_t coinsBefore = Progression(g).saveData.coins;
  PlayRound();
  EXPECT_NE(Progression(g).saveData.coins, coinsBefore);  // the rocks are paid for, the damage paid out
  s.Press("_OkayButton");
  s.t.RunFrames(1);
  // Any experience earned brings the second dialog; read it, then the next round's shop.
  if (s.ScreenName() == "dialog") {
    while (s.ScreenName() == "dialog") TapBubble();
  }
  Progression(g).saveData.exp = 25;  // above the 20 that level 1 needs: these results raise the level
  PlayRound();
  EXPECT_EQ(Progression(g).saveData.charlevel, 2);
  // The unlock dialog's OK lies over the results' OK: the first tap closes the unlock dialog.
  s.Press("_OkayButton");
  s.t.RunFrames(1);
  s.Press("_OkayButton");
  s.t.RunFrames(1);
  while (s.ScreenName() == "dialog") TapBubble();

  // The next round's shop: the board of nails is now open. Buy one, then go back for a refund.
  ASSERT_EQ(s.ScreenName(), "shop");
  EXPECT_EQ(s.Dump()["show"]["shop"]["tiles"][3]["name"].AsString(), "Board of Nails");
  const int64_t beforeBuying = Progression(g).saveData.coins;
  s.ChooseTile(4);
  s.t.RunFrames(1);
  s.Press("_BuyButton");
  EXPECT_EQ(Progression(g).saveData.coins, beforeBuying - 135);
  s.Press("GoBack");
  s.t.RunFrames(1);
  EXPECT_EQ(Progression(g).saveData.coins, beforeBuying);
  ASSERT_EQ(s.ScreenName(), "menu");
  const JsonValue icons = s.Dump()["show"]["areaSelect"]["icons"];
  EXPECT_EQ(icons[3].AsString(), "nails");
  EXPECT_EQ(icons[4].AsString(), "locked");
}

}  // namespace
