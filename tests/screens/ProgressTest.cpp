// The progress meter: where the bar sits, the window it shows through, the pulse, hiding at the
// last level.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frame/Frame.h"
#include "platform/Group.h"
#include "platform/Sprite.h"
#include "progression/Economy.h"
#include "progression/ProgressionState.h"
#include "screens/Progress.h"
#include "screens/Results.h"
#include "screens/UnlockDialog.h"
#include "traffic/Car.h"
#include "traffic/TrafficState.h"
#include "widgets/Button.h"
#include "screens/ScreensState.h"
#include "screens/ScreensTuning.h"
#include "tests/progression/ProgressionField.h"
#include "widgets/CoinAmount.h"
#include "widgets/UICharText.h"

namespace {

/// Where the mask window's centre lies in the meter's group.
double WindowX(const Progress& p) { return p.bar->x + (p.bar->maskX - p.bar->xReference); }

TEST(ProgressMeter, SitsAtTheBottomRightAtThreeQuartersScale) {
  for (const DeviceInfo& device : {TestDevice(), TestDevice("iPhone", 480, 320), TestDevice("iPad", 2048, 1536)}) {
    ProgressionField f(device);
    Game& g = f.g;
    Progress* p = NewProgress(g);
    EXPECT_EQ(Screens(g).progress.Get(g), p);
    EXPECT_EQ(p->group->parent(), g.layerUI);
    EXPECT_DOUBLE_EQ(p->group->x, g.profile.screen.x1 - ProgressFromRight * g.profile.hdmodx);
    EXPECT_DOUBLE_EQ(p->group->y, g.profile.screen.y1 - 15 * g.profile.hdmody);
    EXPECT_DOUBLE_EQ(p->group->xScale, 0.75);
    EXPECT_DOUBLE_EQ(p->group->yScale, 0.75);
    EXPECT_TRUE(p->group->isVisible);
    EXPECT_EQ(p->base->Frame(), 32);
    EXPECT_EQ(p->bar->Frame(), 33);
    // The next unlock of a new game's first level: its picture on a round base.
    ASSERT_NE(p->nextUnlockIcon, nullptr);
    EXPECT_EQ(p->nextUnlockIcon->SetName(), "_Prop" + std::to_string(Unlocks[0]));
    // It stands above the meter's right end, the level badge over its left end.
    EXPECT_GT(p->nextUnlockPic->x, 0);
    EXPECT_LT(p->nextUnlockPic->y, 0);
    EXPECT_LT(p->badge->x, 0);
    EXPECT_TRUE(p->bar->HasMask());
  }
}

TEST(ProgressMeter, TheBarSlidesBehindAWindowThatStaysPut) {
  ProgressionField f;
  Game& g = f.g;
  Progress* p = NewProgress(g);
  const double u = g.profile.hdmodx;
  struct Case {
    int level;
    double exp;
    double offset;  // base units
  };
  for (const Case& c : {Case{1, 10, 0}, Case{1, 0, -70}, Case{1, 20, 70}, Case{1, 25, 70}, Case{1, 5, -35},
                        Case{6, 503, 70}, Case{6, 251.5, 0}}) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.exp));
    Progression(g).saveData.charlevel = c.level;
    Progression(g).saveData.exp = c.exp;
    p->Update();
    EXPECT_DOUBLE_EQ(p->bar->x, c.offset * u);
    EXPECT_NEAR(WindowX(*p), 0, 1e-9);
    EXPECT_TRUE(p->group->isVisible);
  }
  p->Set(-1);
  EXPECT_DOUBLE_EQ(p->bar->x, -70 * u);
  p->Set(2);
  EXPECT_DOUBLE_EQ(p->bar->x, 70 * u);
}

TEST(ProgressMeter, AFullBarBeforeTheCheckIsEmptyAtTheNewLevel) {
  ProgressionField f;
  Game& g = f.g;
  Progress* p = NewProgress(g);
  Progression(g).saveData.exp = 25;
  p->Update();
  EXPECT_DOUBLE_EQ(p->bar->x, 70 * g.profile.hdmodx);
  p->CheckLevelUp();
  EXPECT_EQ(Progression(g).saveData.charlevel, 2);
  EXPECT_DOUBLE_EQ(Progression(g).saveData.exp, 0);
  EXPECT_DOUBLE_EQ(p->bar->x, -70 * g.profile.hdmodx);
}

TEST(ProgressMeter, HidesForGoodAtTheLastLevel) {
  ProgressionField f;
  Game& g = f.g;
  Progress* p = NewProgress(g);
  Progression(g).saveData.charlevel = 19;
  Progression(g).saveData.exp = 7000;
  p->CheckLevelUp();
  EXPECT_EQ(Progression(g).saveData.charlevel, 20);
  EXPECT_FALSE(p->group->isVisible);
  g.CurrentLevel = 5;
  for (int i = 0; i < 3; ++i) {
    GiveMoney(g, 300, true);  // pulses and updates on later results screens
    p->CheckLevelUp();
    f.Run(1);
    EXPECT_FALSE(p->group->isVisible);
    EXPECT_EQ(Progression(g).saveData.charlevel, 20);
  }
  EXPECT_DOUBLE_EQ(Progression(g).saveData.exp, 900);  // experience keeps being added and saved
  EXPECT_DOUBLE_EQ(f.Saved().exp, 900);
}

TEST(ProgressMeter, TheBadgeWritesTheLevelLargeAndEachPaymentShowsXpForAMoment) {
  for (const DeviceInfo& device : {TestDevice("iPhone", 480, 320), TestDevice("iPad", 2048, 1536)}) {
    SCOPED_TRACE(device.model);
    ProgressionField f(device);
    Game& g = f.g;
    Progress* p = NewProgress(g);
    for (int level : {1, 9, 19}) {
      Progression(g).saveData.charlevel = level;
      p->Update();
      EXPECT_EQ(p->levelText->text.value_or(""), std::to_string(level));
    }
    // The numerals at least 10 pixels tall at the phone's size, drawn at their own size.
    EXPECT_GE(ScreenBox(*p->levelText->group).h, 10 * g.profile.hdmod);
    EXPECT_FALSE(p->XpTickShown());
    p->Pulse();
    f.t.RunFrames(1);
    EXPECT_TRUE(p->XpTickShown());
    f.t.RunFrames(static_cast<int>(ProgressXpTickSeconds * 30) + 1);
    EXPECT_FALSE(p->XpTickShown());
    // Over a bar all but full it stays whole on the screen, pulse and all.
    Progression(g).saveData.exp = GetExpNeeded(g) - 1;
    p->Update();
    f.t.RunFrames(60);
    p->Pulse();
    for (int frame = 0; frame < 10; ++frame) {
      f.t.RunFrames(1);
      const Rect box = ScreenBox(*p->xpTick->group);
      EXPECT_LE(box.x + box.w, g.profile.W) << "frame " << frame;
      EXPECT_GT(box.w, 0);
    }
  }
}

TEST(ProgressMeter, APulseShrinksBackTwoFramesAfterTheLastPayment) {
  ProgressionField f;
  Game& g = f.g;
  Progress* p = NewProgress(g);
  g.CurrentLevel = 1;
  GiveMoney(g, 10, true);
  EXPECT_DOUBLE_EQ(p->group->xScale, 0.78);
  f.Run(1);
  EXPECT_NEAR(p->group->xScale, 0.78 - 1.0 / 60, 1e-12);
  GiveMoney(g, 10, true);  // the next frame's payment: back to the top, not added
  EXPECT_DOUBLE_EQ(p->group->xScale, 0.78);
  f.Run(1);
  EXPECT_GT(p->group->xScale, 0.75);
  f.Run(1);
  EXPECT_DOUBLE_EQ(p->group->xScale, 0.75);
  EXPECT_DOUBLE_EQ(p->group->yScale, 0.75);
  f.Run(5);
  EXPECT_DOUBLE_EQ(p->group->xScale, 0.75);
}

}  // namespace

namespace {
TEST(PlayWidgets, TheStartOfPlayMakesTheCoinCounterThenTheMeter) {
  ProgressionField f;
  Game& g = f.g;
  InitSolids(g);
  InitSolids(g);  // once only
  ASSERT_NE(Screens(g).coinAmount.Get(g), nullptr);
  ASSERT_NE(Screens(g).progress.Get(g), nullptr);
  int counters = 0, meters = 0, counterAt = -1, meterAt = -1;
  for (size_t i = 0; i < g.actors.size(); ++i) {
    if (g.actors[i].get() == Screens(g).coinAmount.Get(g)) {
      counterAt = static_cast<int>(i);
      ++counters;
    }
    if (g.actors[i].get() == Screens(g).progress.Get(g)) {
      meterAt = static_cast<int>(i);
      ++meters;
    }
  }
  EXPECT_EQ(counters, 1);
  EXPECT_EQ(meters, 1);
  EXPECT_LT(counterAt, meterAt);
}
}  // namespace

namespace {
TEST(ProgressMeter, ItsPictureIsTheNextUnlockAndFollowsTheLevel) {
  ProgressionField f;
  Game& g = f.g;
  Progress* p = NewProgress(g);
  struct Case {
    int level;
    const char* set;  ///< what the picture shows; null: nothing, the meter is gone
  } cases[] = {{1, "_Prop6"}, {4, "_MiniLevel"}, {5, "_Prop12"}, {19, "_Prop13"}, {MaxLevel, nullptr}, {2, "_Prop3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    Progression(g).saveData.charlevel = c.level;
    p->Update();
    if (!c.set) {
      EXPECT_EQ(p->nextUnlockIcon, nullptr);
      EXPECT_EQ(p->nextUnlockPic->NumChildren(), 0);
      continue;
    }
    ASSERT_NE(p->nextUnlockIcon, nullptr);
    EXPECT_EQ(p->nextUnlockIcon->SetName(), c.set);
    EXPECT_EQ(p->nextUnlockPic->NumChildren(), 2);  // the base and the picture, nothing left over
  }
  // An area's thumbnail is the one the area select shows for it.
  Progression(g).saveData.charlevel = 4;
  p->Update();
  EXPECT_EQ(p->nextUnlockIcon->Frame(), LevelRemap[1]);
}
}  // namespace

namespace {
/// Where an object comes in the drawing of the whole tree: a later one is drawn over an earlier one.
int DrawnAt(const Group& root, const DisplayObject* o) {
  int n = 0, found = -1;
  const auto walk = [&](const auto& self, const DisplayObject& d) -> void {
    if (&d == o) found = n;
    ++n;
    if (const auto* grp = dynamic_cast<const Group*>(&d)) {
      for (int i = 1; i <= grp->NumChildren(); ++i) self(self, *grp->Child(i));
    }
  };
  walk(walk, root);
  return found;
}
}  // namespace

// The bill pays the round's experience: the meter stands over its clipboard while it is up, so the
// fill and "+XP" are seen as they come in, and keeps clear of the bill's OK and its total; an
// unlock dialog goes over both.
TEST(ProgressMeter, StandsOverTheBillClearOfItsOkAndTotal) {
  for (const DeviceInfo& device : {TestDevice("Android phone", 480, 320), TestDevice(), TestDevice("iPad", 2048, 1536)}) {
    SCOPED_TRACE(device.model);
    ProgressionField f(device);
    Game& g = f.g;
    Progress* p = NewProgress(g);
    std::vector<std::unique_ptr<Car>> owned;
    std::vector<Car*> cars;
    for (int i = 0; i < 2; ++i) {  // a small bill: no level-up, no unlock dialog of its own
      owned.push_back(std::make_unique<Car>(g));
      owned.back()->health = 200;
      cars.push_back(owned.back().get());
    }
    Traffic(g).cars = cars;
    Results* r = NewResults(g);
    Traffic(g).cars.clear();
    f.Run(30 * 5);
    ASSERT_TRUE(r->okbutton->group->IsShown());
    const Group& stage = g.display.Stage();
    EXPECT_GT(DrawnAt(stage, p->group), DrawnAt(stage, r->group));
    EXPECT_TRUE(p->overBill);
    using Parts = std::vector<const DisplayObject*>;
    // (The round badge and the round-cornered OK may share a corner of their boxes.)
    for (const DisplayObject* part : Parts{r->okbutton->group, r->totalAmount->group, r->totalDollar}) {
      for (const DisplayObject* mine : Parts{p->base, p->nextUnlockPic}) {
        const auto a = ProgressionField::ScreenBox(*mine), b = ProgressionField::ScreenBox(*part);
        EXPECT_FALSE(ProgressionField::Overlap(a, b))
            << a.x << "+" << a.w << " " << a.y << "+" << a.h << " vs " << b.x << "+" << b.w << " " << b.y << "+" << b.h;
      }
    }
    for (const DisplayObject* part : Parts{r->totalAmount->group, r->totalDollar}) {
      EXPECT_FALSE(ProgressionField::Overlap(ProgressionField::ScreenBox(*p->badge), ProgressionField::ScreenBox(*part)));
    }
    // Experience paid now shows whole over the board.
    GiveMoney(g, 10, true);
    f.Run(3);
    EXPECT_TRUE(p->XpTickShown());
    const auto box = ProgressionField::ScreenBox(*p->xpTick->group);
    EXPECT_LE(box.x + box.w, g.profile.screen.x1);
    EXPECT_FALSE(ProgressionField::Overlap(box, ProgressionField::ScreenBox(*p->nextUnlockPic)));
    // An unlock dialog over the bill stands over the meter as well.
    NewUnlockDialog(g, Unlocks[0]);
    f.Run(1);
    EXPECT_FALSE(p->overBill);
    EXPECT_LT(DrawnAt(stage, p->group), DrawnAt(stage, FirstLive<UnlockDialog>(g)->group));
  }
}
