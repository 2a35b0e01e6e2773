// Ground and car effects: reach, fading, riding on a car, the end of impact animations.
#include <gtest/gtest.h>

#include <string>

#include "objects/ObjectsTuning.h"
#include "tests/objects/ObjectsField.h"
#include "traffic/TrafficState.h"

namespace {
constexpr double X = 500, Y = 300;
}  // namespace

TEST(Effect, APuddleOrCatReachesCarsStrictlyCloserThanItsReachOnce) {
  struct Case {
    int kind;
    double distance;  // base units from the check point
    bool reached;
  } cases[] = {
      {effect_redPaint, 17.4, true}, {effect_redPaint, 17.5, false}, {effect_cat, 17.4, true},
      {effect_cat, 17.5, false},     {effect_oil, 13.9, true},       {effect_oil, 14.1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " at " + std::to_string(c.distance));
    ObjectsField f;
    Car* car = f.MakeCar(X + c.distance * f.hdmod(), Y);
    NewEffect(f.g, c.kind, X, Y, f.g.layerGround, PropEffectScale);
    f.Run(1);  // the first search runs in the first tick
    EXPECT_EQ(car->craze > 0, c.reached);
    // Staying in the puddle for seconds frightens the car only once.
    f.Run(90);
    EXPECT_NEAR(car->craze, c.reached ? (c.kind == effect_oil ? 0.1 : 0.25) : 0, 1e-9);
    EXPECT_EQ(car->oiled, c.reached && c.kind == effect_oil);
  }
}

TEST(Effect, AFastCarThatCrossesAPuddleOrCatBetweenTwoSearchesIsReached) {
  // 240 base units per second: 56 between two searches, more than the width of any reach. At the
  // first search the car is 20 short of the check point, at the next one 36 past it.
  struct Case {
    int kind;
    double beside;  // base units between the car's line and the check point
    bool reached;
  } cases[] = {
      {effect_oil, 0, true},         {effect_oil, 13.9, true},   {effect_oil, 14.1, false},
      {effect_redPaint, 17.4, true}, {effect_redPaint, 17.6, false}, {effect_cat, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " beside " + std::to_string(c.beside));
    ObjectsField f;
    const double hd = f.hdmod();
    Car* car = f.MakeCar(X - 20 * hd, Y + c.beside * hd, 0, 240 * hd);
    NewEffect(f.g, c.kind, X, Y, f.g.layerGround, PropEffectScale);
    f.Run(1);
    EXPECT_EQ(car->craze, 0);  // out of reach at the first search
    f.Run(7);
    ASSERT_GT(car->group->x, X + 30 * hd);  // and past it at the next
    EXPECT_EQ(car->craze > 0, c.reached);
    EXPECT_EQ(car->oiled, c.reached && c.kind == effect_oil);
  }
}

TEST(Effect, ACarSeenForTheFirstTimeIsReachedOnlyWhereItIs) {
  // No path is known for a car that was not there at the previous search: a car that appears
  // past the puddle is not reached.
  ObjectsField f;
  const double hd = f.hdmod();
  NewEffect(f.g, effect_oil, X, Y, f.g.layerGround, PropEffectScale);
  f.Run(1);
  Car* car = f.MakeCar(X + 20 * hd, Y, 0, 240 * hd);
  f.Run(7);
  EXPECT_FALSE(car->oiled);
  f.Run(7);
  EXPECT_FALSE(car->oiled);
}

TEST(Effect, AnEggFadesOnTheRoadButNotOnACar) {
  ObjectsField f;
  Car* car = f.MakeCar(X, Y + 100);
  Effect* road = NewEffect(f.g, effect_egg, X, Y, f.g.layerCars, PropEffectScale);
  Effect* onCar = NewEffect(f.g, effect_egg, X, Y + 100, f.g.layerCars, PropEffectScale);
  onCar->AttachToCar(car);
  f.Run(60);
  EXPECT_EQ(road->clip->alpha, 1);  // fully opaque for 2 s
  f.Run(16);
  EXPECT_EQ(road->clip->alpha, 0);
  EXPECT_FALSE(road->killed);  // invisible until the reset
  EXPECT_EQ(onCar->clip->alpha, 1);
  EXPECT_EQ(onCar->clip->parent(), car->group);
  EXPECT_EQ(car->group->IndexOf(onCar->clip), 2);  // above the car's picture, below its fire
}

TEST(Effect, ARiddenSplatStaysWhereItWasOnTheScreenAndMovesWithTheCar) {
  ObjectsField f;
  Car* car = f.MakeCar(X, Y, 30);
  Effect* e = NewEffect(f.g, effect_cat, X + 5, Y - 4, f.g.layerCars, PropEffectScale, 12);
  e->AttachToCar(car);
  double wx, wy;
  e->clip->WorldTransform().Apply(e->clip->xReference, e->clip->yReference, wx, wy);
  EXPECT_NEAR(wx, X + 5, 1e-9);
  EXPECT_NEAR(wy, Y - 4, 1e-9);
  EXPECT_NEAR(e->clip->rotation + car->group->rotation, 12, 1e-9);
  EXPECT_EQ(e->clip->xScale, PropEffectScale);
}

TEST(Effect, ACatOnACarScaresCarsAtItsLandingPointNotBesideTheCar) {
  ObjectsField f;
  const double hd = f.hdmod();
  Car* carrier = f.MakeCar(X, Y, 0, 200 * hd);
  Effect* cat = NewEffect(f.g, effect_cat, X, Y, f.g.layerCars, PropEffectScale);
  cat->AttachToCar(carrier);
  f.Run(30);  // the carrier has driven on, 200 units
  ASSERT_GT(carrier->group->x, X + 150 * hd);
  Car* alongside = f.MakeCar(carrier->group->x, carrier->group->y + 40 * hd);
  Car* atPoint = f.MakeCar(X, Y + 10 * hd);
  f.Run(8);
  EXPECT_EQ(alongside->craze, 0);
  EXPECT_EQ(atPoint->craze, 0.25);
}

TEST(Effect, ImpactAnimationsEndOnTheirLastFrame) {
  for (int kind : {effect_rock, effect_flowerpot}) {
    SCOPED_TRACE(kind);
    ObjectsField f;
    Effect* e = NewEffect(f.g, kind, X, Y, f.g.layerCars, PropEffectScale);
    int frames = 0;
    while (!e->killed && frames < 40) {
      f.Run(1);
      ++frames;
    }
    EXPECT_TRUE(e->killed);
    EXPECT_EQ(e->clip->Frame(), e->numFrames);
    EXPECT_LT(frames, 30);  // well before the deadline of 1 s
  }
}

TEST(Effect, AnImpactThatStallsEndsAtOneSecondWithAConsoleLine) {
  ObjectsField f;
  Effect* e = NewEffect(f.g, effect_rock, X, Y, f.g.layerCars, PropEffectScale);
  e->clip->Pause();  // stuck on its first picture
  testing::internal::CaptureStdout();
  f.Run(30);
  EXPECT_FALSE(e->killed);
  f.Run(1);
  EXPECT_TRUE(e->killed);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Effect nextWarn < gtime type 1\n");
}

TEST(Effect, AResetRemovesEveryEffectAndACarTakesItsSplatAlong) {
  ObjectsField f;
  Car* car = f.MakeCar(X, Y);
  NewEffect(f.g, effect_oil, X, Y - 100, f.g.layerGround, PropEffectScale);
  NewEffect(f.g, effect_flame, X + 100, Y, f.g.layerGround, FireEffectScale);
  Effect* egg = NewEffect(f.g, effect_egg, X, Y, f.g.layerCars, PropEffectScale);
  egg->AttachToCar(car);
  const int ground = f.g.layerGround->NumChildren();
  FlushLevel(f.g);
  f.Run(1);
  EXPECT_TRUE(f.Live<Effect>().empty());
  EXPECT_TRUE(Traffic(f.g).cars.empty());
  EXPECT_EQ(f.g.layerGround->NumChildren(), ground - 2);
}
