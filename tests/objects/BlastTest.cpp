// The look of an explosion: its flash, ring and fireball play out and go, its scorch mark stays for
// the round, and none of it draws from the random source.
#include <gtest/gtest.h>

#include "frame/Frame.h"
#include "objects/Blast.h"
#include "objects/ObjectsTuning.h"
#include "objects/Scorch.h"
#include "tests/objects/ObjectsField.h"
#include "tests/support/ScreenBox.h"

namespace {

template <class T>
int Live(const Game& g) {
  int n = 0;
  for (const auto& a : g.actors) n += !a->killed && dynamic_cast<const T*>(a.get()) ? 1 : 0;
  return n;
}

TEST(Blast, FlashRingAndFireballPlayOutWhileTheScorchStaysForTheRound) {
  ObjectsField f;
  Game& g = f.g;
  ExplodeWithDamage(g, 500, 300, 15, 50 * f.hdmod(), 3);
  const Blast* b = FirstLive<Blast>(g);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->group->parent(), g.layerTop);
  ASSERT_EQ(Live<Scorch>(g), 1);
  const Scorch* s = FirstLive<Scorch>(g);
  EXPECT_EQ(s->clip->parent(), g.layerSkids);
  EXPECT_EQ(s->clip->x, 500);

  // Frame by frame: the flash for its first frames only, the ring a little longer, and the puffs
  // turning from fire to smoke (their frames only ever move on) until the last has gone.
  int lastFrame = 0, frames = 0;
  for (; FirstLive<Blast>(g) && frames < 120; ++frames) {
    f.Run(1);
    const Blast* now = FirstLive<Blast>(g);
    if (!now) break;
    EXPECT_EQ(now->flash->isVisible, frames < BlastFlashFrames) << frames;
    EXPECT_EQ(now->ring->isVisible, frames < BlastRingFrames) << frames;
    const Sprite* middle = now->puffs.back();
    if (middle->isVisible) {
      EXPECT_GE(middle->Frame(), lastFrame);
      lastFrame = middle->Frame();
    }
  }
  EXPECT_GE(frames, BlastPuffLife);
  EXPECT_LT(frames, BlastPuffLife + 10);
  EXPECT_EQ(lastFrame, 6);  // it ends as smoke
  // The mark darkens in and stays until the playing field is reset.
  EXPECT_NEAR(s->clip->alpha, ScorchAlpha, 1e-9);
  f.Run(200);
  EXPECT_EQ(Live<Scorch>(g), 1);
  FlushLevel(g);
  f.Run(1);
  EXPECT_EQ(Live<Scorch>(g), 0);
}

TEST(Blast, OneGoneOffOnTheBridgeAtTheScreensFootIsDrawnWholeWhereItWentOffStaysTheSame) {
  for (const DeviceInfo& d : {TestDevice("Android", 480, 320), TestDevice("iPhone", 1136, 640), TestDevice("iPad", 2048, 1536)}) {
    ObjectsField f(d);
    Game& g = f.g;
    const ScreenRect& s = g.profile.screen;
    const Rect screen{s.x0, s.y0, s.x1 - s.x0, s.y1 - s.y0};
    struct Case {
      const char* where;
      double x, y;
      bool moved;
    } cases[] = {
        {"on the bridge, at the foot", s.centerx - 100 * f.hdmod(), s.y1 - 11 * f.hdmod(), true},
        {"in a bottom corner", s.x0 + 5 * f.hdmod(), s.y1 - 5 * f.hdmod(), true},
        {"mid-screen", s.centerx, s.centery, false},
        {"at a side, where the road runs on", s.x1 - 5 * f.hdmod(), s.centery, false},
        {"wholly off the screen", s.x1 + 200 * f.hdmod(), s.centery, false},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(d.model + " " + c.where);
      const Blast* b = NewBlast(g, c.x, c.y);
      EXPECT_EQ(b->x, c.x);
      EXPECT_EQ(b->y, c.y);
      EXPECT_EQ(b->group->x != c.x || b->group->y != c.y, c.moved);
      EXPECT_EQ(b->group->xScale < 1, c.moved);
      EXPECT_GE(b->group->xScale, BlastFitMin);
      const Scorch* mark = nullptr;
      for (const auto& a : g.actors) {
        if (const auto* sc = dynamic_cast<const Scorch*>(a.get()); sc && !sc->killed) mark = sc;
      }
      ASSERT_NE(mark, nullptr);
      EXPECT_EQ(mark->clip->x, c.x);  // the mark lies where it went off
      // Its ring at every size, its flash and its fireball stay on the screen.
      for (int frame = 0; c.moved && frame < BlastRingFrames; ++frame) {
        for (const Sprite* part : {b->ring, b->flash, b->puffs.back()}) {
          if (part->isVisible) {
            EXPECT_TRUE(Inside(ScreenBox(*part), screen)) << frame;
          }
        }
        f.Run(1);
      }
      f.Run(60);
    }
  }
}

TEST(Blast, DrawsNothingFromTheRandomSource) {
  // Two games of one seed: one shows a blast, the other does not; their next draws agree.
  ObjectsField a, b;
  NewBlast(a.g, 300, 200);
  a.Run(40);
  b.Run(40);
  EXPECT_EQ(a.g.rng.Next(), b.g.rng.Next());
  // And the pattern is fixed by the place: two blasts at one point look alike.
  const Blast* one = NewBlast(a.g, 320, 210);
  const Blast* two = NewBlast(b.g, 320, 210);
  for (size_t i = 0; i < one->puffs.size(); ++i) {
    EXPECT_EQ(one->puffs[i]->x, two->puffs[i]->x);
    EXPECT_EQ(one->puffs[i]->rotation, two->puffs[i]->rotation);
  }
}

}  // namespace
