// The free gift: the countdown's three forms, the growing waits, the button on schedule, the gift.
#include <gtest/gtest.h>

#include <vector>

#include "main/CommandLine.h"
#include "platform/Group.h"
#include "progression/GiftSchedule.h"
#include "progression/ProgressionState.h"
#include "screens/FlyingCoins.h"
#include "screens/GiftReward.h"
#include "screens/MainMenu.h"
#include "screens/NextDeposit.h"
#include "screens/Progress.h"
#include "screens/ScreensState.h"
#include "screens/ScreensTuning.h"
#include "tests/progression/ProgressionField.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/ScreenBox.h"
#include "widgets/Button.h"
#include "widgets/CoinAmount.h"
#include "widgets/UICharText.h"

namespace {

TEST(DepositText, ShowsHoursAndMinutesOnlyWhenThereAreAny) {
  struct Case {
    int64_t left;
    const char* text;
  };
  for (const Case& c : {Case{3661, "FREE ; in 1 hrs, 1 mins, 1 secs"}, Case{3600, "FREE ; in 1 hrs, 0 mins, 0 secs"},
                        Case{3599, "FREE ; in 59 mins, 59 secs"}, Case{7199, "FREE ; in 1 hrs, 59 mins, 59 secs"},
                        Case{7200, "FREE ; in 2 hrs, 0 mins, 0 secs"}, Case{60, "FREE ; in 1 mins, 0 secs"},
                        Case{61, "FREE ; in 1 mins, 1 secs"}, Case{59, "FREE ; in 59 secs"},
                        Case{1, "FREE ; in 1 secs"}, Case{0, "FREE ; in 0 secs"},
                        // a gift already due (the text is hidden, but the state dump shows it)
                        Case{-5, "FREE ; in 0 secs"}, Case{-3661, "FREE ; in 0 secs"}}) {
    EXPECT_EQ(DepositText(c.left), c.text) << c.left;
  }
}

TEST(DepositWaits, GrowFromTwelveMinutesToTwoHours) {
  const int64_t waits[] = {720, 1440, 2880, 4320, 5400, 5760, 7200, 7200, 7200, 7200};
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(DepositWait(n), waits[n - 1]) << "gift " << n;
}

class DepositTest : public ::testing::Test {
 protected:
  ProgressionField f;
  Game& g = f.g;
  Progress* meter = NewProgress(g);
  NextDeposit* d = nullptr;

  bool ButtonShown() const { return d->getFree->group->IsShown(); }
  bool CountdownShown() const { return d->nextText->group->IsShown(); }
};

TEST_F(DepositTest, CountsDownOnTheWallClockAndShowsTheButtonWhenDue) {
  Progression(g).saveData.nextDeposit = ProgressionField::T0 + 62;
  d = NewNextDeposit(g);
  EXPECT_EQ(Screens(g).nextDeposit.Get(g), d);
  EXPECT_EQ(d->group->parent(), g.layerBG);
  EXPECT_EQ(d->nextText->font, "_TahomaBold14");
  EXPECT_EQ(*d->nextText->back, "_TahomaBold14Outline");
  EXPECT_FALSE(ButtonShown());
  f.Run(1);
  EXPECT_EQ(*d->nextText->text, "FREE ; in 1 mins, 2 secs");
  EXPECT_TRUE(CountdownShown());
  f.Run(30 * 3);  // the pinned clock moves with the frames
  EXPECT_EQ(*d->nextText->text, "FREE ; in 59 secs");
  f.Run(30 * 59 - 1);
  EXPECT_EQ(*d->nextText->text, "FREE ; in 1 secs");
  EXPECT_FALSE(ButtonShown());
  f.Run(1);
  EXPECT_TRUE(ButtonShown());
  EXPECT_FALSE(CountdownShown());
  // A due gift never expires.
  f.Run(300);
  EXPECT_TRUE(ButtonShown());
}

TEST_F(DepositTest, AGiftThatFellDueWhileTheGameWasClosedShowsAtOnce) {
  Progression(g).saveData.nextDeposit = ProgressionField::T0 - 3600;
  d = NewNextDeposit(g);
  f.Run(1);
  EXPECT_TRUE(ButtonShown());
}

TEST_F(DepositTest, EachGiftPaysTwoToThreeThousandAndStartsALongerWait) {
  Progression(g).saveData.nextDeposit = ProgressionField::T0;
  Progression(g).saveData.exp = 5;
  d = NewNextDeposit(g);
  const int64_t waits[] = {720, 1440, 2880, 4320, 5400, 5760, 7200, 7200};
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE("gift " + std::to_string(n));
    f.Run(1);
    ASSERT_TRUE(ButtonShown());
    const int64_t before = Progression(g).saveData.coins;
    f.mixer->ClearPlays();
    f.ForgetSave();
    f.Tap(*d->getFree->base);
    const int64_t paid = Progression(g).saveData.coins - before;
    EXPECT_GE(paid, 2000);
    EXPECT_LE(paid, 3000);
    EXPECT_DOUBLE_EQ(Progression(g).saveData.exp, 5);  // no experience
    EXPECT_DOUBLE_EQ(meter->group->xScale, 0.75);  // and no pulse
    EXPECT_EQ(Progression(g).saveData.numTimesDeposited, n);
    EXPECT_EQ(Progression(g).saveData.nextDeposit, g.clock.Now() + waits[n - 1]);
    EXPECT_EQ(f.Saved(), Progression(g).saveData);
    EXPECT_FALSE(ButtonShown());
    EXPECT_TRUE(CountdownShown());
    EXPECT_EQ(*d->nextText->text, DepositText(waits[n - 1]));  // the new wait shows at once
    EXPECT_EQ(f.Plays("coinreturn.mp3"), 1);
    // Take the next one as soon as it falls due.
    f.Run(static_cast<int>(waits[n - 1]) * 30 - 1);
    EXPECT_FALSE(ButtonShown());
  }
}

TEST_F(DepositTest, ANewGameHasItsFirstGiftWaitingAfterSixSeconds) {
  ::testing::internal::CaptureStdout();
  LoadSaveData(g);
  ::testing::internal::GetCapturedStdout();
  f.Run(6 * 30);
  d = NewNextDeposit(g);
  f.Run(1);
  EXPECT_TRUE(ButtonShown());
}

TEST(DepositInPlay, TheButtonTakesNoTouchWhileAnAreaCoversIt) {
  // Due before the area starts, or falling due while it is played: either way the button lies
  // under the area's background and must not pay; back on the menu it shows and pays.
  for (const int64_t dueIn : {int64_t{0}, int64_t{3}}) {
    SCOPED_TRACE("due " + std::to_string(dueIn) + " s after the area starts");
    ScreensGame s;
    Game& g = s.g;
    g.clock.Pin(ProgressionField::T0);
    Progression(g).saveData.nextDeposit = ProgressionField::T0;
    s.PastSplash();
    s.t.RunFrames(2);
    auto* d = Screens(g).nextDeposit.Get(g);
    ASSERT_TRUE(d->getFree->group->IsShown());
    double x, y;
    ProgressionField::Middle(*d->getFree->base, x, y);
    Progression(g).saveData.nextDeposit = ProgressionField::T0 + dueIn;
    if (dueIn > 0) NextDepositGetFree(g, d);  // one taken: the next is pending
    Progression(g).saveData.nextDeposit = g.clock.Now() + dueIn;
    InstallPropShortcut(g, {prop_rock});  // no shop, so nothing else over the corner
    s.StartArea(1);
    s.t.RunFrames(30 * 4);
    const SaveData before = Progression(g).saveData;
    s.Tap(x, y);
    EXPECT_EQ(Progression(g).saveData, before);
    EXPECT_FALSE(d->getFree->group->IsShown());
    LoadMainMenu(g);
    s.t.RunFrames(1);
    ASSERT_TRUE(d->getFree->group->IsShown());
    s.Tap(x, y);
    EXPECT_EQ(Progression(g).saveData.numTimesDeposited, before.numTimesDeposited + 1);
  }
}


// The gift's reward on every screen: its amount large on the burst while the coins fly; every coin
// on the screen in every frame, clear of the counter's and the countdown's texts and of the amount,
// and the last place of each on the counter's coin.
TEST(GiftReward, TheCoinsStayOnTheScreenClearOfTheTextsAndEndOnTheCountersCoin) {
  for (const char* profile : {"phone", "iphone5", "ipad-retina", "kindle-fire"}) {
    SCOPED_TRACE(profile);
    const DeviceModel* m = FindDeviceModel(profile);
    ScreensGame s(TestDevice(m->model, m->screenW, m->screenH));
    Game& g = s.g;
    g.clock.Pin(ProgressionField::T0);
    Progression(g).saveData.nextDeposit = ProgressionField::T0;
    s.PastSplash();
    s.t.RunFrames(2);
    auto* d = Screens(g).nextDeposit.Get(g);
    ASSERT_TRUE(d->getFree->group->IsShown());
    const int64_t before = Progression(g).saveData.coins;
    NextDepositGetFree(g, d);
    const GiftReward* reward = d->reward.Get(g);
    ASSERT_NE(reward, nullptr);
    const int64_t amount = Progression(g).saveData.coins - before;
    EXPECT_EQ(reward->amount, amount);
    EXPECT_EQ(reward->text->text.value_or(""), GiftAmountText(amount));
    const CoinAmount* counter = Screens(g).coinAmount.Get(g);
    const Rect screen{g.profile.screen.x0, g.profile.screen.y0, g.profile.screen.width, g.profile.screen.height};
    const Rect counterCoin = ScreenBox(*counter->coin);
    std::vector<Rect> last;
    for (int frame = 0; frame < 90 && d->reward.Get(g); ++frame) {
      s.t.RunFrames(1);
      const GiftReward* shown = d->reward.Get(g);
      if (!shown) break;
      const Rect texts[] = {ScreenBox(*counter->text->group), ScreenBox(*d->nextText->group),
                            ScreenBox(*(shown->atCounter ? shown->tag : shown->text)->group)};
      for (const auto& a : g.actors) {
        const auto* f = dynamic_cast<const FlyingCoins*>(a.get());
        if (!f || f->killed) continue;
        last.resize(f->coins.size());
        for (size_t i = 0; i < f->coins.size(); ++i) {
          const FlyingCoins::Coin& c = f->coins[i];
          if (c.arrived || !c.sprite->isVisible) continue;
          const Rect box = ScreenBox(*c.sprite);
          last[i] = box;
          EXPECT_TRUE(Inside(box, screen)) << "coin " << i << " in frame " << frame;
          for (const Rect& t : texts) EXPECT_FALSE(Overlap(box, t)) << "coin " << i << " in frame " << frame;
        }
      }
    }
    EXPECT_EQ(d->reward.Get(g), nullptr);  // the reward has gone with its coins
    s.t.RunFrames(20);                      // and the count has rolled up
    EXPECT_EQ(counter->shown, Progression(g).saveData.coins);
    ASSERT_EQ(last.size(), static_cast<size_t>(FlightGiftCoins));
    for (const Rect& box : last) {
      // (the counter's picture is its coin at the left end of its plate)
      EXPECT_LT(box.x + box.w / 2, counterCoin.x + 30 * g.profile.hdmod);
      EXPECT_LT(box.y + box.h / 2, counterCoin.y + counterCoin.h);
    }
  }
}
// A round started while the gift's coins still fly: the card leaves the area's thumbnail for its
// place under the counter, clear of the shop's clipboard, and keeps its amount on show until the
// last coin is in; the coins all arrive.
TEST(GiftReward, ARoundStartedUnderItMovesTheCardUnderTheCounterClearOfTheShop) {
  for (const char* profile : {"phone", "iphone5", "ipad-retina"}) {
    SCOPED_TRACE(profile);
    const DeviceModel* m = FindDeviceModel(profile);
    ScreensGame s(TestDevice(m->model, m->screenW, m->screenH));
    Game& g = s.g;
    g.clock.Pin(ProgressionField::T0);
    Progression(g).saveData.nextDeposit = ProgressionField::T0;
    s.PastSplash();
    s.t.RunFrames(2);
    auto* d = Screens(g).nextDeposit.Get(g);
    NextDepositGetFree(g, d);
    s.t.RunFrames(8);
    const GiftReward* reward = d->reward.Get(g);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(s.Dump()["deposit"]["giftAt"].AsString(), "thumbnail");
    ASSERT_GT(CoinsInFlight(g), 0);
    s.StartArea(1, 1);
    ASSERT_NE(s.OpenShop(), nullptr);
    s.t.RunFrames(1);
    ASSERT_EQ(d->reward.Get(g), reward);
    EXPECT_EQ(s.Dump()["deposit"]["giftAt"].AsString(), "counter");
    const Rect board = ScreenBox(*s.OpenShop()->clipboard);
    const Rect counter = ScreenBox(*Screens(g).coinAmount.Get(g)->text->group);
    while (d->reward.Get(g)) {
      const JsonValue dump = s.Dump();
      if (CoinsInFlight(g) > 0) {
        EXPECT_EQ(dump["deposit"]["giftShown"].AsNumber(), reward->amount);
      }
      EXPECT_FALSE(Overlap(ScreenBox(*reward->card), board));
      EXPECT_FALSE(Overlap(ScreenBox(*reward->tag->group), counter));
      EXPECT_FALSE(reward->text->group->IsShown());
      s.t.RunFrames(1);
    }
    EXPECT_EQ(CoinsInFlight(g), 0);
  }
}
}  // namespace
