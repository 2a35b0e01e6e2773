// How Zibb acts on the bridge: out of the drop button's way while it is up, pointing at it, and
// his cheer and wince, on the phone, the iPhone 5 and the iPad retina profiles.
#include <gtest/gtest.h>

#include "frame/Frame.h"
#include "platform/Group.h"
#include "platform/Sprite.h"
#include "objects/DropButton.h"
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

TEST(ZibbActs, TheWinceHunchesHimWithADropOfSweat) {
  DropUp r(Devices[0]);
  Game& g = r.g;
  // Everything came down a while ago and hit nothing.
  FlushLevel(g);
  r.s.t.RunFrames(1);
  g.dropped = true;
  Objects(g).lastImpact = g.gtime - 2;
  r.s.t.RunFrames(1);
  ASSERT_EQ(r.z->pose, ZibbPose::Wince);
  bool sweated = false;
  for (int f = 0; f < AnimNames_Zibb_wince.b - 1; ++f) {
    r.s.t.RunFrames(1);
    EXPECT_TRUE(r.z->body->isVisible && r.z->head->isVisible);
    EXPECT_EQ(r.z->body->Frame(), ZibbWinceBody);
    sweated = sweated || (r.z->sweat->isVisible && r.z->sweat->alpha > 0.9);
  }
  EXPECT_TRUE(sweated);
  r.s.t.RunFrames(2);
  EXPECT_EQ(r.z->pose, ZibbPose::Idle);
  EXPECT_FALSE(r.z->sweat->isVisible);
}

}  // namespace
