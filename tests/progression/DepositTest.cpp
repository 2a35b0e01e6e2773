// The free gift: the countdown's three forms, the growing waits, the button on schedule, the gift.
#include <gtest/gtest.h>

#include "platform/Group.h"
#include "progression/NextDeposit.h"
#include "progression/Progress.h"
#include "screens/Button.h"
#include "screens/UICharText.h"
#include "tests/progression/ProgressionField.h"

namespace {

TEST(DepositText, ShowsHoursAndMinutesOnlyWhenThereAreAny) {
  struct Case {
    int64_t left;
    const char* text;
  };
  // A unit at zero is left out only when no larger unit is shown: 3600 keeps its 0 mins and 0
  // secs, while 3599 has no hours part. Seconds stay even at 0.
  for (const Case& c : {Case{3661, "FREE ; in 1 hrs, 1 mins, 1 secs"}, Case{3600, "FREE ; in 1 hrs, 0 mins, 0 secs"},
                        Case{3599, "FREE ; in 59 mins, 59 secs"}, Case{7199, "FREE ; in 1 hrs, 59 mins, 59 secs"},
                        Case{7200, "FREE ; in 2 hrs, 0 mins, 0 secs"}, Case{60, "FREE ; in 1 mins, 0 secs"},
                        Case{61, "FREE ; in 1 mins, 1 secs"}, Case{59, "FREE ; in 59 secs"},
                        Case{1, "FREE ; in 1 secs"}, Case{0, "FREE ; in 0 secs"}}) {
    EXPECT_EQ(DepositText(c.left), c.text) << c.left;
  }
}

TEST(DepositWaits, GrowFromTwelveMinutesToTwoHours) {
  // Gift numbers count from 1, so gift n reads waits[n - 1]; from the seventh gift on the wait
  // stays at 7200.
  const int64_t waits[] = {720, 1440, 2880, 4320, 5400, 5760, 7200, 7200, 7200, 7200};
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(DepositWait(n), waits[n - 1]) << "gift " << n;
}

// The members initialise in the order declared, so f must come before g and meter. Each test sets
// the saved due time first and then creates d; the two helpers dereference d and must not run
// before that.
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
  g.saveData.nextDeposit = ProgressionField::T0 + 62;
  d = NewNextDeposit(g);
  EXPECT_EQ(g.nextDeposit, d);
  EXPECT_EQ(d->group->parent(), g.layerBG);
  EXPECT_EQ(d->nextText->font, "_TahomaBold14");
  EXPECT_EQ(*d->nextText->back, "_TahomaBold14Outline");
  EXPECT_FALSE(ButtonShown());
  f.Run(1);
  EXPECT_EQ(*d->nextText->text, "FREE ; in 1 mins, 2 secs");
  EXPECT_TRUE(CountdownShown());
  f.Run(30 * 3);  // the pinned clock moves with the frames
  EXPECT_EQ(*d->nextText->text, "FREE ; in 59 secs");
  // Thirty frames make a second. 91 frames have run, so 1769 more end on frame 1860, one short of
  // the frame on which the full 62 seconds have passed since the first.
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
  g.saveData.nextDeposit = ProgressionField::T0 - 3600;
  d = NewNextDeposit(g);
  f.Run(1);
  EXPECT_TRUE(ButtonShown());
}

TEST_F(DepositTest, EachGiftPaysTwoToThreeThousandAndStartsALongerWait) {
  g.saveData.nextDeposit = ProgressionField::T0;
  // Starting above zero lets the check below catch a reset as well as a gain.
  g.saveData.exp = 5;
  d = NewNextDeposit(g);
  const int64_t waits[] = {720, 1440, 2880, 4320, 5400, 5760, 7200, 7200};
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE("gift " + std::to_string(n));
    // The first gift is due from the start. For later ones this is the single frame held back at
    // the end of the loop: 21599 + 1 frames make 720 seconds.
    f.Run(1);
    ASSERT_TRUE(ButtonShown());
    const int64_t before = g.saveData.coins;
    // Both records are emptied before the tap, so the sound and the save found afterwards come
    // from this gift alone.
    f.mixer->ClearPlays();
    f.ForgetSave();
    f.Tap(*d->getFree->base);
    const int64_t paid = g.saveData.coins - before;
    EXPECT_GE(paid, 2000);
    EXPECT_LE(paid, 3000);
    EXPECT_DOUBLE_EQ(g.saveData.exp, 5);  // no experience
    EXPECT_DOUBLE_EQ(meter->group->xScale, 0.75);  // and no pulse
    EXPECT_EQ(g.saveData.numTimesDeposited, n);
    // The new wait counts from the moment of the tap, not from when the gift fell due.
    EXPECT_EQ(g.saveData.nextDeposit, g.clock.Now() + waits[n - 1]);
    EXPECT_EQ(f.Saved(), g.saveData);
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
  // These 180 frames pass before the countdown object exists, so its first frame must find the
  // gift due from the saved time and the clock alone.
  f.Run(6 * 30);
  d = NewNextDeposit(g);
  f.Run(1);
  EXPECT_TRUE(ButtonShown());
}

}  // namespace
