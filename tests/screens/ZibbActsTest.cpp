// How Zibb acts on the bridge: out of the drop button's way while it is up, pointing at it, and
// his cheer and wince, on the phone, the iPhone 5 and the iPad retina profiles.
#include <gtest/gtest.h>

#include "frame/Constants.h"
#include "frame/Frame.h"
#include "platform/Group.h"
#include "platform/Sprite.h"
#include "objects/Blast.h"
#include "objects/DropButton.h"
#include "objects/FlashText.h"
#include "objects/ObjectsState.h"
#include "screens/Keyframes.h"
#include "screens/Progress.h"
#include "screens/ScreensState.h"
#include "screens/ScreensTuning.h"
#include "screens/Zibb.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/ScreenBox.h"
#include "traffic/TrafficState.h"

namespace {

const DeviceInfo Devices[] = {TestDevice("iPhone", 480, 320), TestDevice("iPhone", 1136, 640),
                              TestDevice("iPad", 2048, 1536)};

/// A round of area 3 with its objects dragged out of the tray, the drop button up.
struct DropUp {
  ScreensGame s;
  Game& g = s.g;
  Zibb* z = nullptr;
  explicit DropUp(const DeviceInfo& d) : s(d) {
    s.PastSplash();
    s.StartArea(3);
    s.t.RunFrames(40);
    s.BuyAll();
    s.t.RunFrames(30);
    z = Screens(g).zibb.Get(g);
  }
  /// The field cleared and the round's objects just come down, hitting nothing so far.
  void JustLanded() {
    FlushLevel(g);
    s.t.RunFrames(1);
    g.dropped = true;
    Objects(g).lastImpact = g.gtime;
  }
};

TEST(ZibbActs, HeStepsClearOfTheDropButtonAndPointsAtItUntilItIsTouched) {
  for (const DeviceInfo& d : Devices) {
    SCOPED_TRACE(d.screenW);
    DropUp r(d);
    Game& g = r.g;
    const double home = r.z->group->x;
    EXPECT_FALSE(r.z->Pointing());
    r.s.DragAllOut();
    // The button comes up once the tray boxes have faded; he runs aside in a few frames.
    for (int f = 0; f < 40 && !FirstLive<DropButton>(g); ++f) r.s.t.RunFrames(1);
    const DropButton* button = FirstLive<DropButton>(g);
    ASSERT_NE(button, nullptr);
    // No part of his head, cap and all, lies under the button on any frame of his run past it.
    for (int f = 0; f < ZibbStepFrames; ++f) {
      r.s.t.RunFrames(1);
      EXPECT_FALSE(Overlap(ScreenBox(*r.z->head), ScreenBox(*button->clip))) << f;
    }
    EXPECT_TRUE(r.z->Pointing());
    EXPECT_TRUE(r.z->body->isVisible);
    EXPECT_LT(r.z->group->x, home);
    // Where he stands pointing, neither the button nor the level meter's badge covers any of him.
    const Progress* meter = Screens(g).progress.Get(g);
    ASSERT_NE(meter, nullptr);
    for (const Sprite* part : {r.z->head, r.z->body}) {
      EXPECT_FALSE(Overlap(ScreenBox(*part), ScreenBox(*button->clip)));
      EXPECT_FALSE(Overlap(ScreenBox(*part), ScreenBox(*meter->badge)));
    }
    // Touched: everything falls and he walks back to his place.
    r.s.Tap(button->clip->x, button->clip->y);
    r.s.t.RunFrames(ZibbStepFrames + 1);
    EXPECT_FALSE(r.z->Pointing());
    EXPECT_DOUBLE_EQ(r.z->group->x, home);
  }
}

TEST(ZibbActs, TheCheerThrowsHisArmsUpHisCapOffAndSquashesAndStretchesHim) {
  DropUp r(Devices[0]);
  Game& g = r.g;
  g.dropped = true;
  Traffic(g).roundHits = 1;
  double highestCap = 0, tallest = 1, widest = 1;
  for (int f = 0; f < AnimNames_Zibb_cheer.b; ++f) {
    r.s.t.RunFrames(1);
    ASSERT_EQ(r.z->pose, ZibbPose::Cheer) << f;
    // Arms up and bare-headed, his cap in the air above the head.
    EXPECT_TRUE(r.z->body->isVisible && r.z->bareHead->isVisible && r.z->cap->isVisible);
    EXPECT_FALSE(r.z->torso->isVisible || r.z->head->isVisible);
    highestCap = std::max(highestCap, (r.z->bareHead->y - r.z->cap->y) / g.profile.hdmod);
    tallest = std::max(tallest, r.z->group->yScale);
    widest = std::max(widest, r.z->group->xScale);
  }
  EXPECT_GT(highestCap, -ZibbCapY + 6);
  EXPECT_GT(tallest, 1.08);
  EXPECT_GT(widest, 1.08);
  // And back at rest: his cap on his head, his own size.
  r.s.t.RunFrames(2);
  EXPECT_EQ(r.z->pose, ZibbPose::Idle);
  EXPECT_TRUE(r.z->head->isVisible && r.z->torso->isVisible);
  EXPECT_FALSE(r.z->cap->isVisible || r.z->bareHead->isVisible || r.z->body->isVisible);
  EXPECT_EQ(r.z->group->xScale, 1);
  EXPECT_EQ(r.z->group->yScale, 1);
}

TEST(ZibbActs, TheWinceHunchesHimHandsToHisHeadWithADropOfSweatAsTheMissesPopUp) {
  DropUp r(Devices[0]);
  Game& g = r.g;
  // Everything came down a moment ago and hit nothing.
  r.JustLanded();
  r.s.t.RunFrames(static_cast<int>(WinceDelay / dt) - 1);
  EXPECT_EQ(r.z->pose, ZibbPose::Idle);
  r.s.t.RunFrames(2);
  ASSERT_EQ(r.z->pose, ZibbPose::Wince);
  bool sweated = false;
  for (int f = 0; f < AnimNames_Zibb_wince.b * ZibbWinceHold - 1; ++f) {
    r.s.t.RunFrames(1);
    ASSERT_EQ(r.z->pose, ZibbPose::Wince) << f;
    EXPECT_TRUE(r.z->body->isVisible && r.z->head->isVisible && r.z->hands->isVisible);
    EXPECT_EQ(r.z->body->Frame(), ZibbWinceBody);
    EXPECT_EQ(r.z->head->Frame(), ZibbWinceHeadFrame);
    // His hands lie on his head.
    EXPECT_TRUE(Overlap(ScreenBox(*r.z->hands), ScreenBox(*r.z->head)));
    sweated = sweated || (r.z->sweat->isVisible && r.z->sweat->alpha > 0.9);
  }
  EXPECT_TRUE(sweated);
  r.s.t.RunFrames(2);
  EXPECT_EQ(r.z->pose, ZibbPose::Idle);
  EXPECT_FALSE(r.z->sweat->isVisible || r.z->hands->isVisible);
}

TEST(ZibbActs, HeCheersAsTheHitsHitPopsUpNotWhileTheMissesQueuedAfterItShowFirst) {
  DropUp r(Devices[0]);
  Game& g = r.g;
  r.JustLanded();
  // One hit and two misses landed together: the misses, queued last, float up first.
  Traffic(g).roundHits = 1;
  QueueFlashText(g, flash_hit, 200, 150);
  QueueFlashText(g, flash_miss, 300, 150);
  QueueFlashText(g, flash_miss, 400, 150);
  int cheeredWith = -1;
  for (int f = 0; f < 30 && cheeredWith < 0; ++f) {
    r.s.t.RunFrames(1);
    if (r.z->pose == ZibbPose::Cheer) cheeredWith = static_cast<int>(Objects(g).flashQueue.size());
    EXPECT_NE(r.z->pose, ZibbPose::Wince);
  }
  EXPECT_EQ(cheeredWith, 0);
}

TEST(ZibbActs, AnExplosionCloseToTheBridgeMakesHimFlinchAwayFromItAndThenCheerWhatItHit) {
  for (const DeviceInfo& d : Devices) {
    SCOPED_TRACE(d.screenW);
    DropUp r(d);
    Game& g = r.g;
    r.JustLanded();
    const double hdmod = g.profile.hdmod;
    const double feet = r.z->group->y, home = r.z->group->x;
    // On the road, far up the screen: he does not flinch.
    NewBlast(g, home, feet - 180 * hdmod);
    r.s.t.RunFrames(2);
    EXPECT_EQ(r.z->pose, ZibbPose::Idle);
    // On the bridge to his left, and it hit a car: first the flinch, leaning right, away from it.
    NewBlast(g, home - 150 * hdmod, feet - 5 * hdmod);
    Traffic(g).roundHits = 1;
    r.s.t.RunFrames(1);
    ASSERT_EQ(r.z->pose, ZibbPose::Flinch);
    double highest = 0, lean = 0;
    for (int f = 0; f < ZibbFlinchFrames - 1; ++f) {
      r.s.t.RunFrames(1);
      ASSERT_EQ(r.z->pose, ZibbPose::Flinch) << f;
      EXPECT_TRUE(r.z->hands->isVisible);
      highest = std::max(highest, (feet - r.z->group->y) / hdmod);
      lean = std::max(lean, r.z->group->rotation);
    }
    EXPECT_GT(highest, ZibbFlinchHop * 0.9);
    EXPECT_GT(lean, ZibbFlinchLean * 0.9);
    // Then the cheer for the car, and his feet back on the bridge.
    r.s.t.RunFrames(2);
    EXPECT_EQ(r.z->pose, ZibbPose::Cheer);
    EXPECT_EQ(r.z->group->rotation, 0);
  }
}

}  // namespace
