// Particle bursts and clouds, and the floating captions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/objects/ObjectsField.h"
#include "frame/MathUtil.h"
#include "objects/FlashText.h"
#include "objects/ObjectsTuning.h"
#include "objects/Peff.h"
#include "tests/support/ScreenBox.h"

// Bursts alternate between the default and the water frames over 20 rounds, so the checks on
// spacing, scale and speed hold for whatever directions the random numbers give.
TEST(Particles, BurstsFlyFiveWaysSixtyDegreesApartLeavingA120DegreeGap) {
  ObjectsField f;
  for (int i = 0; i < 20; ++i) {
    const bool water = i % 2 == 1;
    Peff* e = ExplosionPeff(f.g, 400, 300, water ? &ExpWaterFrames : nullptr);
    ASSERT_EQ(e->particles.size(), 5u);
    EXPECT_EQ(e->group->xScale, water ? 0.9 : 0.7);
    EXPECT_EQ(e->group->parent(), f.g.layerTop);
    std::vector<double> dirs;
    for (const PeffParticle& p : e->particles) {
      const double d = std::atan2(p.vely, p.velx);
      // The remainder compares the two angles modulo a full turn: a rotation of 350 degrees and a
      // direction of -10 degrees count as equal.
      dirs.push_back(d);
      // Each points the way it flies and does not spin.
      EXPECT_NEAR(std::remainder(ToRadians(p.clip->rotation) - d, 2 * M_PI), 0, 1e-9);
      EXPECT_EQ(p.dRotation, 0);
      // It starts a quarter second of travel out, as the scaled group shows it.
      EXPECT_NEAR(p.posx * e->group->xScale, 400 + 0.25 * p.velx, 1e-9);
      // Dividing by hdmod brings the speed back to base units, where it may vary by a fifth either
      // way: 32 to 48 for water, 48 to 72 otherwise.
      const double speed = Length(p.velx, p.vely) / f.hdmod();
      EXPECT_GE(speed, (water ? 40 : 60) * 0.8 - 1e-9);
      EXPECT_LE(speed, (water ? 40 : 60) * 1.2 + 1e-9);
    }
    std::sort(dirs.begin(), dirs.end());
    std::vector<double> gaps;
    for (size_t k = 0; k < dirs.size(); ++k) {
      // The last direction is followed by the first one a full turn later. Without the added 2 pi
      // the gap across the atan2 seam would come out negative.
      const double next = k + 1 < dirs.size() ? dirs[k + 1] : dirs[0] + 2 * M_PI;
      gaps.push_back(ToDegrees(next - dirs[k]));
    }
    // The wide gap can fall anywhere in the circle, so sorting puts it last: four gaps of 60 leave
    // 360 - 240 = 120.
    std::sort(gaps.begin(), gaps.end());
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(gaps[static_cast<size_t>(k)], 60, 1e-6);
    EXPECT_NEAR(gaps[4], 120, 1e-6);
  }
}

TEST(Particles, ShrinkAtFullOpacityThenHideAndTheEmitterGoesAfterTheLast) {
  ObjectsField f;
  Peff* e = DefaultPeff(f.g, 200, 150, 40, 30, 100, PeffRainbowStarFrames, f.g.layerUI, 3, 14);
  ASSERT_EQ(e->particles.size(), 14u);
  double longest = 0;
  for (const PeffParticle& p : e->particles) {
    longest = std::max(longest, p.maxage);
    EXPECT_GE(p.maxage, 1.5);
    EXPECT_LT(p.maxage, 3.75);
    EXPECT_LE(std::fabs(p.velx), 25);
    EXPECT_LE(std::fabs(p.dRotation), 150);
  }
  // Starts above the scale expected in the first frame, so that the first comparison has something
  // to shrink from.
  double lastScale = 2;
  const PeffParticle* first = &e->particles[0];
  // The limit on game time ends the loop if the emitter never goes, and the check on killed below
  // then fails instead of the test hanging. Ten seconds is well past the longest life of 3.75.
  while (!e->killed && f.g.gtime < 10) {
    f.Run(1);
    // Checked on dead particles too: they vanish through isVisible, not by fading.
    for (const PeffParticle& p : e->particles) EXPECT_EQ(p.clip->alpha, 1);
    if (first->Alive()) {
      EXPECT_LT(first->clip->xScale, lastScale);
      lastScale = first->clip->xScale;
      EXPECT_TRUE(first->clip->isVisible);
    } else {
      EXPECT_FALSE(first->clip->isVisible);
    }
    // Together with the last check this pins the end to one frame: the age is below the longest
    // life while the emitter lives, and has reached it once the emitter is killed.
    if (!e->killed) {
      EXPECT_LT(e->age, longest + 1e-9);
    }
  }
  EXPECT_TRUE(e->killed);
  EXPECT_GE(e->age, longest - 1e-9);
}

TEST(Captions, FloatUpForTwoSecondsThenFadeAndGo) {
  ObjectsField f;
  FlashText* t = NewFlashText(f.g, flash_hit, 300, 200);
  f.Run(59);
  EXPECT_EQ(t->clip->alpha, 1);
  EXPECT_NEAR(t->clip->y, 200 - 59 * 5 * dt, 1e-6);  // the same rise on every device
  f.Run(14);
  EXPECT_FALSE(t->killed);
  f.Run(1);
  EXPECT_TRUE(t->killed);  // 74 frames
}

TEST(Captions, ACaptionNearAnEdgeIsMovedJustInsideTheVisibleScreenForItsWholeLife) {
  for (const DeviceInfo& d : {TestDevice(), TestDevice("iPad", 2048, 1536), TestDevice("Android", 480, 320)}) {
    ObjectsField f(d);
    const ScreenRect& s = f.g.profile.screen;
    const Rect screen{s.x0, s.y0, s.x1 - s.x0, s.y1 - s.y0};
    struct Case {
      const char* where;
      double x, y;
      bool moves;
    } cases[] = {
        {"right edge", s.x1 - 2, s.centery, true},   {"left edge", s.x0 + 1, s.centery, true},
        {"top edge", s.centerx, s.y0, true},         {"bottom edge", s.centerx, s.y1, true},
        {"beyond a corner", s.x1 + 40, s.y1 + 40, true}, {"well inside", s.centerx, s.centery, false},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(d.model + " " + c.where);
      // The first letter of the case name picks the caption: "bottom edge" and "beyond a corner"
      // show a miss, the others a hit. Renaming a case can change what it tests.
      FlashText* t = NewFlashText(f.g, c.where[0] == 'b' ? flash_miss : flash_hit, c.x, c.y);
      EXPECT_TRUE(Inside(ScreenBox(*t->clip), screen));
      EXPECT_EQ(t->clip->x != c.x || t->clip->y != c.y, c.moves);
      // Just inside: the box touches the edge it was pushed off.
      const Rect b = ScreenBox(*t->clip);
      // Picks cases by the requested point: the right edge and the corner come here. The top edge
      // has no such check, because a caption there needs room below the edge for its rise, about
      // 12 units in 73 frames.
      if (c.x > s.x1 - 10) {
        EXPECT_NEAR(b.x + b.w, s.x1, 1e-9);
      }
      if (c.x < s.x0 + 10) {
        EXPECT_NEAR(b.x, s.x0, 1e-9);
      }
      if (c.y > s.y1 - 10) {
        EXPECT_NEAR(b.y + b.h, s.y1, 1e-9);
      }
      f.Run(73);  // its last frame on show, risen the farthest
      EXPECT_FALSE(t->killed);
      EXPECT_TRUE(Inside(ScreenBox(*t->clip), screen));
      // The 74th frame removes the caption. Left on show, it could push the next case's caption
      // aside.
      f.Run(1);
    }
  }
}

TEST(Captions, PopInPastTheirSizeAndSettleAMissSmallerThanAHit) {
  ObjectsField f;
  FlashText* hit = NewFlashText(f.g, flash_hit, 150, 200);
  FlashText* miss = NewFlashText(f.g, flash_miss, 350, 200);
  double peak = 0;
  f.Run(1);
  EXPECT_LT(hit->clip->xScale, 1);  // it starts small
  // Samples the scale after frames 1 to 10, so the peak of the pop is caught; the checks below
  // then see frame 11, when the hit has settled.
  for (int i = 0; i < 10; ++i) {
    peak = std::max(peak, hit->clip->xScale);
    f.Run(1);
  }
  EXPECT_GT(peak, 1.2);
  EXPECT_DOUBLE_EQ(hit->clip->xScale, 1);
  EXPECT_LT(miss->clip->xScale, hit->clip->xScale);
  EXPECT_EQ(miss->clip->xScale, miss->clip->yScale);
}

TEST(Captions, AMissStepsBackBehindTheHitsWhileTheRuleKeepsItUpAndEachShrinksAboutItsMiddle) {
  ObjectsField f;
  FlashText* miss = NewFlashText(f.g, flash_miss, 150, 200);
  FlashText* hit = NewFlashText(f.g, flash_hit, 350, 200);
  FlashText* later = NewFlashText(f.g, flash_miss, 150, 120);
  // A hit is drawn over every caption on show, a miss under them, whatever the order they come.
  const Group* ui = f.g.layerUI;
  EXPECT_LT(ui->IndexOf(later->clip), ui->IndexOf(hit->clip));
  EXPECT_LT(ui->IndexOf(miss->clip), ui->IndexOf(hit->clip));
  // Measured on the drawn box, not on the clip's own position, so that shrinking about any other
  // point would show up as a drift.
  const auto middle = [](const FlashText* t) {
    const Rect b = ScreenBox(*t->clip);
    return std::pair{b.x + b.w / 2, b.y + b.h / 2};
  };
  const auto [mx, my] = middle(miss);
  const auto [hx, hy] = middle(hit);
  // A second into its life: the miss smaller and dimmer than when it popped, the hit as it was,
  // both still wholly opaque.
  f.Run(30);
  EXPECT_EQ(miss->clip->alpha, 1);
  EXPECT_EQ(hit->clip->alpha, 1);
  EXPECT_LT(miss->clip->xScale, FlashMissSize);
  EXPECT_LT(miss->clip->brightness, 0.8);
  EXPECT_DOUBLE_EQ(hit->clip->xScale, 1);
  EXPECT_EQ(hit->clip->brightness, 1);
  // Its word stays where it was, only risen by the rule.
  const double rise = 30 * FlashRise * dt;
  EXPECT_NEAR(middle(miss).first, mx, 1e-6);
  EXPECT_NEAR(middle(miss).second, my - rise, 1e-6);
  EXPECT_NEAR(middle(hit).second, hy - rise, 1e-6);
  // Fading out, it shrinks a little more, about its middle.
  f.Run(40);
  EXPECT_FALSE(hit->killed);
  EXPECT_LT(hit->clip->alpha, 1);
  EXPECT_LT(hit->clip->xScale, 1);
  EXPECT_NEAR(middle(hit).first, hx, 1e-6);
}

TEST(Captions, ACaptionOverOneStillOnShowGoesJustAboveItOrBelowItAtTheTop) {
  for (const DeviceInfo& d : {TestDevice(), TestDevice("iPad", 2048, 1536), TestDevice("Android", 480, 320)}) {
    ObjectsField f(d);
    const ScreenRect& s = f.g.profile.screen;
    struct Case {
      const char* where;
      double y;
      bool above;
    } cases[] = {{"mid-screen", s.centery, true}, {"at the top", s.y0, false}};
    for (const Case& c : cases) {
      SCOPED_TRACE(d.model + " " + c.where);
      FlashText* first = NewFlashText(f.g, flash_miss, s.centerx, c.y);
      // Only 4 units to the side, so the captions would overlap unless moved up or down. The third
      // has to clear both of the others.
      FlashText* second = NewFlashText(f.g, flash_hit, s.centerx + 4, c.y);
      FlashText* third = NewFlashText(f.g, flash_hit, s.centerx - 4, c.y);
      const Rect a = ScreenBox(*first->clip), b = ScreenBox(*second->clip), t = ScreenBox(*third->clip);
      EXPECT_FALSE(Overlap(a, b));
      EXPECT_FALSE(Overlap(a, t));
      EXPECT_FALSE(Overlap(b, t));
      EXPECT_EQ(b.y < a.y, c.above);
      EXPECT_DOUBLE_EQ(second->clip->x, s.centerx + 4);  // moved up or down only
      // One frame more than a caption's life of 74, so the next case starts on an empty screen.
      f.Run(75);
    }
  }
}

TEST(Captions, QueuedCaptionsFloatUpLastFirstAfterAFlush) {
  ObjectsField f;
  QueueFlashText(f.g, flash_hit, 100, 10);
  QueueFlashText(f.g, flash_miss, 200, 20);
  QueueFlashText(f.g, flash_hit, 300, 30);
  // The reset comes before any frame has run, so all three captions are still waiting and have to
  // survive it.
  FlushLevel(f.g);
  std::vector<double> xs;
  std::vector<int64_t> frames;
  for (int i = 0; i < 12; ++i) {
    f.Run(1);
    for (FlashText* t : f.Live<FlashText>()) {
      // A caption rises without moving sideways, so its x identifies it, and only the first frame
      // it is seen in is noted.
      if (std::find(xs.begin(), xs.end(), t->clip->x) == xs.end()) {
        xs.push_back(t->clip->x);
        frames.push_back(f.g.frames);
      }
    }
  }
  EXPECT_EQ(xs, (std::vector<double>{300, 200, 100}));
  // At 30 frames a second 0.1 s is 3 frames; a caption due exactly then waits for the fourth.
  EXPECT_EQ(frames[1] - frames[0], 4);  // 0.1 s apart, the next frame strictly after
  EXPECT_EQ(frames[2] - frames[1], 4);
  // The captions float on across another reset.
  FlushLevel(f.g);
  f.Run(1);
  EXPECT_EQ(f.Live<FlashText>().size(), 3u);
}
