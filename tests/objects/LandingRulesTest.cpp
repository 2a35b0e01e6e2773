// What each kind of object does when it lands: the hit, the damage, the craze, the caption, the
// sounds and what it leaves on the road.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/Frame.h"
#include "frame/Kinds.h"
#include "frame/MathUtil.h"
#include "objects/FlashText.h"
#include "objects/InstallObjects.h"
#include "objects/ObjectsState.h"
#include "objects/Peff.h"
#include "platform/Body.h"
#include "tests/objects/ObjectsField.h"

namespace {
constexpr double X = 500, Y = 300;  // the landing point and the car under it

/// Drops the object of that id onto (x, y) and runs the frames of the fall; the landing frame's
/// own steps run without the physics step that would follow, so that a body that lands on a car
/// does not yet touch it.
Prop* Land(ObjectsField& f, int id, double x = X, double y = Y) {
  Prop* p = f.DropAt(id, x, y);
  f.Run(24);
  f.mixer->ClearPlays();
  Frame(f.g);
  return p;
}

std::vector<std::string> EffectKinds(ObjectsField& f) {
  static const char* names[] = {"", "rock", "flowerpot", "egg", "redPaint", "oil", "cat", "flame"};
  std::vector<std::string> out;
  for (Effect* e : f.Live<Effect>()) out.push_back(names[e->type] + std::string(e->car ? "@car" : ""));
  return out;
}

std::vector<std::string> BodyKinds(ObjectsField& f) {
  std::vector<std::string> out;
  for (BouncingBody* b : f.Live<BouncingBody>()) out.push_back(BodyKindName(b->kind));
  return out;
}

using S = SoundBank;
using Names = std::vector<std::string>;
}  // namespace

TEST(LandingRules, EachKindOnACar) {
  struct Case {
    int id;
    double damage, craze;
    int caption;  // 0: none
    std::vector<SoundRef SoundBank::*> sounds;
    Names effects, bodies;
    bool stays, propBody;
    int particles;
  } cases[] = {
      {prop_rock, 100, 1, flash_hit, {&S::arrBomb}, {"rock"}, {}, false, false, 0},
      {prop_flowerpot, 150, 1, flash_hit, {&S::snd_pot}, {"flowerpot"}, {}, false, false, 0},
      {prop_egg, 100, 1, flash_hit, {&S::snd_pot}, {"egg@car"}, {}, false, false, 0},
      {prop_paintBucket, 0, 0.25, 0, {&S::snd_pot, &S::arrBubble}, {"redPaint"}, {}, false, false, 0},
      {prop_oil, 0, 0.1, 0, {&S::snd_puddle, &S::arrBubble}, {"oil"}, {}, false, false, 0},
      {prop_nails, 80, 0.1, 0, {&S::arrThud, &S::arrTirePop}, {}, {}, true, false, 0},
      {prop_stuffedCat, 0, 2.25, flash_hit, {&S::arrCat}, {"cat@car"}, {}, false, false, 0},
      {prop_beachBall, 0, 0.5, flash_hit, {}, {}, {"beachBall"}, false, false, 0},
      {prop_anvil, 150, 1, flash_hit, {&S::arrThud}, {}, {}, true, true, 0},
      // 50 from the hit and 50 from the fire beside it; catching fire frightens by 2.
      {prop_moletov, 100, 2, 0, {&S::arrGlass, &S::arrFlame}, {"flame"}, {}, true, false, 5},
      // 15 from the hit and 15 from the blast, which ignites (craze 2) and frightens by 3.
      {prop_propaneTank, 30, 5, 0, {&S::arrBoom, &S::arrFlame}, {}, {}, false, false, 5},
      {prop_grenade, 15, 0, 0, {}, {}, {}, true, true, 0},
      {prop_bowlingBall, 0, 1, flash_hit, {&S::arrThud}, {}, {"bowlingBall"}, false, false, 0},
      // The splash frightens the car under it once more.
      {prop_balloon, 100, 4, flash_hit, {&S::arrThud, &S::snd_splash}, {}, {}, false, false, 5},
      {prop_sodaCan, 100, 2, flash_hit, {&S::arrThud, &S::snd_splash, &S::arrBubble}, {}, {}, false, false, 5},
      {prop_tv, 100, 2, flash_hit, {&S::arrHit}, {}, {"tv"}, false, false, 0},
      {prop_bumper, 0, 0.5, flash_hit, {}, {}, {}, true, true, 0},
      {prop_tennisBalls, 0, 0.5, flash_hit, {&S::arrThud}, {}, {"tennisBall", "tennisBall", "tennisBall", "tennisBall"},
       false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(PropName(c.id));
    ObjectsField f;
    Car* car = f.MakeCar(X, Y);
    Prop* p = Land(f, c.id);
    ASSERT_TRUE(p->landed);
    EXPECT_DOUBLE_EQ(300 - car->health, c.damage);
    EXPECT_NEAR(car->craze, c.craze, 1e-9);
    if (c.caption) {
      ASSERT_EQ(Objects(f.g).flashQueue.size(), 1u);
      EXPECT_EQ(Objects(f.g).flashQueue[0].id, c.caption);
      EXPECT_EQ(Objects(f.g).flashQueue[0].x, X);
    } else {
      EXPECT_TRUE(Objects(f.g).flashQueue.empty());
    }
    EXPECT_TRUE(f.PlayedFrom(c.sounds));
    EXPECT_EQ(EffectKinds(f), c.effects);
    EXPECT_EQ(BodyKinds(f), c.bodies);
    EXPECT_EQ(!p->killed, c.stays);
    EXPECT_EQ(p->icon->body() != nullptr, c.propBody);
    int particles = 0;
    for (Peff* e : f.Live<Peff>()) particles += static_cast<int>(e->particles.size());
    EXPECT_EQ(particles, c.particles);
    // The object lies on the road now, under the cars; the molotov's bottle unseen beside its fire.
    EXPECT_EQ(p->icon->parent(), f.g.layerBG);
    EXPECT_EQ(p->icon->isVisible, c.id != prop_moletov);
    EXPECT_EQ(p->Kind() == BodyKind::Bumper, c.id == prop_bumper);
    // Spawning stops 2 s after the landing.
    EXPECT_DOUBLE_EQ(f.g.nextStopSpawningCars, TimeAfter(f.g.gtime, 2));
  }
}

// The rules are looked up by item id: a row out of place would give one kind another's landing.
TEST(LandingRules, ALandingIsHeardWhereItLands) {
  // The soda can plays three sounds, one of them in the frame after the landing.
  for (double side : {-0.5, 0.0, 1.0}) {
    SCOPED_TRACE(side);
    ObjectsField f;
    const ScreenRect& screen = f.g.profile.screen;
    Land(f, prop_sodaCan, screen.centerx + side * screen.width / 2, Y);
    Frame(f.g);
    const auto& plays = f.mixer->Plays();
    ASSERT_EQ(plays.size(), 3u);
    for (const RecordedPlay& p : plays) EXPECT_NEAR(p.pan, side * EffectPanWidth, 1e-9) << p.file;
  }
}

TEST(LandingRules, EveryIdFindsItsOwnRow) {
  for (int id = 1; id <= NumItems; ++id) EXPECT_EQ(KindOf(id).id, id);
}

TEST(LandingRules, OnAnEmptyRoadOnlyTheKindsThatFrightenShowTheMissCaptionAndTheCatNothing) {
  for (int id = 1; id <= NumItems; ++id) {
    SCOPED_TRACE(PropName(id));
    ObjectsField f;
    Car* beside = f.MakeCar(X + 40 * f.hdmod(), Y);  // clear of every landing box and reach
    Land(f, id);
    const bool miss = f.g.catalogue.Item(id).crazeHit > 0 && id != prop_stuffedCat;
    ASSERT_EQ(Objects(f.g).flashQueue.size(), miss ? 1u : 0u);
    if (miss) {
      EXPECT_EQ(Objects(f.g).flashQueue[0].id, flash_miss);
    }
    // Only the blast of the propane tank reaches a car 40 units away.
    EXPECT_EQ(beside->health < 300, id == prop_propaneTank);
  }
}

TEST(LandingRules, ALandingBoxOverTwoCarsHitsOnlyTheOlderOne) {
  ObjectsField f;
  const double hd = f.hdmod();
  // Nose to nose under the box: the older one barely reaches under it, the younger one farther.
  Car* older = f.MakeCar(X + 21 * hd, Y);
  Car* younger = f.MakeCar(X - 19 * hd, Y);
  Land(f, prop_rock);
  EXPECT_EQ(older->health, 200);
  EXPECT_EQ(older->craze, 1);
  EXPECT_EQ(younger->health, 300);
  EXPECT_EQ(younger->craze, 0);
}

TEST(LandingRules, TheMolotovIgnitesCarsInReachOnceAndNotABurningOne) {
  ObjectsField f;
  const double hd = f.hdmod();
  Car* burning = f.MakeCar(X, Y);
  burning->Ignite(0);
  Car* near = f.MakeCar(X - 14 * hd, Y + 22 * hd);  // centre 26 away: out of the fire's reach of 15
  Prop* p = Land(f, prop_moletov);
  EXPECT_EQ(burning->health, 250);  // the hit only
  EXPECT_EQ(near->health, 300);
  // A car that comes within reach of the fire (beside the burning one) catches it, once.
  near->group->x = X;
  near->group->y = Y + 14.95 * hd;
  f.Run(4);
  EXPECT_EQ(near->health, 250);
  EXPECT_TRUE(near->flame->isVisible);
  f.Run(10);
  EXPECT_EQ(near->health, 250);
  EXPECT_FALSE(p->killed);
}

TEST(LandingRules, TheWaterBalloonSplashFrightensCarsWithinItsReach) {
  ObjectsField f;
  const double hd = f.hdmod();
  // Beside the landing box, a little inside and just on the edge of the splash's reach.
  const struct {
    double dy, craze;
  } cars[] = {{29.9, 2}, {-30, 0}};
  std::vector<Car*> made;
  for (const auto& c : cars) made.push_back(f.MakeCar(X, Y + c.dy * hd));
  Land(f, prop_balloon);
  for (size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(made[i]->craze, cars[i].craze) << cars[i].dy;
    EXPECT_EQ(made[i]->health, 300);
  }
}

TEST(LandingRules, TheGrenadeExplodesWhereItWasPushed2To2Point2SecondsAfterLanding) {
  ObjectsField f;
  const double hd = f.hdmod();
  Prop* p = Land(f, prop_grenade);
  const double landed = f.g.gtime;
  EXPECT_GE(p->nextGrenadeExplode, landed + 2);
  EXPECT_LT(p->nextGrenadeExplode, landed + 2.2);
  // Knocked away across the road, it slides on until its damping stops it.
  p->icon->body()->SetLinearVelocity(400 * hd, 0);
  f.Run(30);
  const double x = p->icon->x, y = p->icon->y;
  EXPECT_GT(x - X, 150 * hd);
  Car* there = f.MakeCar(x, y + 40 * hd);
  Car* home = f.MakeCar(X, Y + 20 * hd);
  while (!p->killed && f.g.gtime < landed + 3) f.Run(1);
  EXPECT_TRUE(p->killed);
  EXPECT_GT(f.g.gtime, p->nextGrenadeExplode);
  EXPECT_LE(f.g.gtime, p->nextGrenadeExplode + dt + 1e-9);
  EXPECT_EQ(there->health, 285);
  EXPECT_EQ(there->craze, 5);
  EXPECT_EQ(home->health, 300);
  EXPECT_TRUE(f.PlayedFrom({&S::arrBoom, &S::arrFlame}));
}

TEST(LandingRules, ThePropaneBlastReachesExactlyItsRadius) {
  struct Case {
    double distance;  // base units from the landing point
    bool reached;
  } cases[] = {{49.99, true}, {50, true}, {50.01, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    ObjectsField f;
    Car* car = f.MakeCar(X + c.distance * f.hdmod(), Y);
    ASSERT_EQ(Distance2(car->group->x, car->group->y, X, Y) <= std::pow(50 * f.hdmod(), 2), c.reached);
    Land(f, prop_propaneTank);
    EXPECT_EQ(car->health, c.reached ? 285 : 300);
    EXPECT_EQ(car->flame->isVisible, c.reached);
  }
}

TEST(LandingRules, SpawningStopsTwoSecondsAfterTheLastLanding) {
  ObjectsField f;
  const std::vector<Prop*> props = f.PlaceAll({prop_rock, prop_oil});
  DropButton* button = f.Button();
  ASSERT_NE(button, nullptr);
  f.TouchAt(TouchPhase::Began, button->clip->x, button->clip->y);
  const double dropTime = f.g.gtime;
  f.Run(25);
  ASSERT_TRUE(props[0]->landed && props[1]->landed);
  const double landing = f.g.gtime;
  EXPECT_NEAR(f.g.nextStopSpawningCars, landing + 2, 1e-9);
  EXPECT_NEAR(f.g.nextResults, dropTime + 9, 1e-9);  // the results are not moved
  while (f.g.spawningCars && f.g.gtime < landing + 5) f.Run(1);
  EXPECT_GT(f.g.gtime, landing + 2);
  EXPECT_LT(f.g.gtime, landing + 2 + dt + 1e-6);
}
