/*
 * Checks how collisions, hazards and blasts change a car's health, craze, smoke and fire, plus its
 * crash volume and overlap test. The tests call the car's reactions directly and run no frames, so
 * the numbers come from the rule alone and cars may share a spot. A new car has 300 health and 0
 * craze, and both carry over from one reaction to the next, so table cases each take a new car.
 * Speeds and distances written in base units are multiplied by hdmod before they reach the car.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/traffic/TrafficFixture.h"
#include "frame/MathUtil.h"
#include "platform/Body.h"

namespace {
struct BandCase {
  double s;  // base units per second
  double damage;
};

// A bound belongs to the band above it: 9.9 costs 2 health, but 10 already costs 5. The table
// therefore pairs a value just under each bound with the bound itself. Craze rises by 0.1 whatever
// the band.
TEST(CarCollision, SpeedBandsAreStrictBelowTheirBounds) {
  const BandCase cases[] = {{0, 2},     {9.9, 2},     {10, 5},   {49.9, 5},  {50, 10},  {99.9, 10},
                            {100, 20},  {149.9, 20},  {150, 30}, {249.9, 30}, {250, 40}, {349.9, 40},
                            {350, 50},  {2000, 50}};
  TrafficField f;
  Party wall;  // a television, an anvil: no kind the rule knows
  for (const BandCase& c : cases) {
    Car* car = f.MakeCar();
    car->OnCollision(c.s * f.hdmod(), &wall);
    EXPECT_DOUBLE_EQ(car->health, 300 - c.damage) << "at " << c.s;
    EXPECT_DOUBLE_EQ(car->craze, 0.1) << "at " << c.s;
  }
}

// Balls and bumpers can override the speed bands. A bowling ball costs 20 at speed 1, where the
// band would take 2, and still 20 at 400, where it would take 50. The beach ball and the bumper
// switch to their small fixed damage only above 50; at exactly 50 the band's 10 applies.
TEST(CarCollision, OtherPartyDecidesTheDamage) {
  struct Case {
    const char* what;
    Party party;
    double s;
    double damage;
  } cases[] = {
      {"beach ball at 50", Party(BodyKind::BeachBall), 50, 10},      {"beach ball above 50", Party(BodyKind::BeachBall), 50.5, 2},
      {"bumper at 50", Party(BodyKind::Bumper), 50, 10},
      {"bumper above 50", Party(BodyKind::Bumper), 51, 1},
      {"bowling ball at 1", Party(BodyKind::BowlingBall), 1, 20}, {"bowling ball fast", Party(BodyKind::BowlingBall), 400, 20},
      {"tennis ball at 1", Party(BodyKind::TennisBall), 1, 6},
      {"another car", Party(BodyKind::Car), 120, 20},                   {"nothing at all", Party(), 120, 20},
  };
  TrafficField f;
  // Not const, because OnCollision takes a pointer to a mutable Actor and the party lives inside
  // the case.
  for (Case& c : cases) {
    Car* car = f.MakeCar();
    car->OnCollision(c.s * f.hdmod(), &c.party);
    EXPECT_DOUBLE_EQ(car->health, 300 - c.damage) << c.what;
    EXPECT_DOUBLE_EQ(car->craze, 0.1) << c.what;
  }
  // A body whose actor is gone still counts by speed alone.
  Car* car = f.MakeCar();
  car->OnCollision(5 * f.hdmod(), nullptr);
  EXPECT_DOUBLE_EQ(car->health, 298);
}

// The rise is even between 100 and 450: 275 lies halfway, and 0.55 is halfway between 0.1 and 1.
// Faster impacts stay at 1.
TEST(CarCollision, CrashVolumeRisesFromATenthToFull) {
  EXPECT_DOUBLE_EQ(Car::CrashVolume(275), 0.55);
  EXPECT_DOUBLE_EQ(Car::CrashVolume(100), 0.1);
  EXPECT_DOUBLE_EQ(Car::CrashVolume(450), 1.0);
  EXPECT_DOUBLE_EQ(Car::CrashVolume(900), 1.0);
}

TEST(CarCollision, HealthNeverGoesBelowZero) {
  TrafficField f;
  Party wall;
  Car* car = f.MakeCar();
  // Eight hits of 50 add up to 400, so the sixth empties the car and the last two test the floor.
  for (int i = 0; i < 8; ++i) car->OnCollision(400 * f.hdmod(), &wall);
  EXPECT_EQ(car->health, 0);
  EXPECT_TRUE(car->flame->isVisible);
  car->TakeDamage(10);
  EXPECT_EQ(car->health, 0);
}

// The expected values are those of a single call although each reaction is applied twice: nails
// take 80, so a second helping would leave 140 instead of 220.
TEST(CarReactions, EachOneTimeReactionActsOnlyOnce) {
  struct Case {
    const char* what;
    std::function<void(Car&)> apply;
    double health, craze;
  } cases[] = {
      {"red paint", [](Car& c) { c.RedPaint(); }, 300, 0.25},
      {"cat", [](Car& c) { c.Cat(); }, 300, 0.25},
      {"oil", [](Car& c) { c.Oil(); }, 300, 0.1},
      {"nails", [](Car& c) { c.PopTires(); }, 220, 0.1},
      {"molotov fire", [](Car& c) { c.Ignite(50); }, 250, 2},
  };
  for (const Case& c : cases) {
    // A new field per case, since the skid layer belongs to the game: trails left by the oil case
    // would be counted in the cases after it.
    TrafficField f;
    Car* car = f.MakeCar();
    c.apply(*car);
    c.apply(*car);
    EXPECT_DOUBLE_EQ(car->health, c.health) << c.what;
    EXPECT_DOUBLE_EQ(car->craze, c.craze) << c.what;
    // Oil lays its two trails once, not a pair per call.
    EXPECT_EQ(f.g.layerSkids->NumChildren(), car->oiled ? 2 : 0) << c.what;
  }
}

TEST(CarReactions, IgnitingABurningCarTakesNothing) {
  TrafficField f;
  Car* car = f.MakeCar();
  car->TakeDamage(290);  // below 5 %: it burns already
  ASSERT_TRUE(car->flame->isVisible);
  const double craze = car->craze;
  car->Ignite(50);
  EXPECT_DOUBLE_EQ(car->health, 10);
  EXPECT_DOUBLE_EQ(car->craze, craze);
}

// At 250 health the car is far above the 5 % fire limit, so the flame here comes from the ignition
// itself and not from low health.
TEST(CarReactions, IgnitingAFullHealthCarShowsFireButNoSmoke) {
  TrafficField f;
  Car* car = f.MakeCar();
  car->Ignite(50);
  EXPECT_DOUBLE_EQ(car->health, 250);
  EXPECT_TRUE(car->flame->isVisible);
  EXPECT_FALSE(car->smoke->isVisible);

  // A smoking car that is ignited adds the fire to the smoke.
  Car* hit = f.MakeCar(600);
  // Leaves 110, under the smoke limit of 120 but over the fire limit of 15.
  hit->TakeDamage(190);
  ASSERT_TRUE(hit->smoke->isVisible);
  ASSERT_FALSE(hit->flame->isVisible);
  hit->Ignite(50);
  EXPECT_TRUE(hit->flame->isVisible);
  EXPECT_DOUBLE_EQ(hit->health, 60);

  // Ignition leaves the smoke alone even when its fire takes the car below 40 %, and never takes
  // health below 0.
  struct Case {
    double fire, after;
  } cases[] = {{50, 80}, {200, 0}};
  for (const Case& c : cases) {
    Car* car = f.MakeCar(400);
    car->TakeDamage(170);  // 130 left, just above 40 %
    ASSERT_FALSE(car->smoke->isVisible);
    car->Ignite(c.fire);
    EXPECT_DOUBLE_EQ(car->health, c.after) << c.fire;
    EXPECT_FALSE(car->smoke->isVisible) << c.fire;
    EXPECT_TRUE(car->flame->isVisible) << c.fire;
  }
}

// Both limits are strict: of 300 health, exactly 120 shows no smoke and exactly 15 no fire.
TEST(CarReactions, SmokeBelowFortyPercentFireBelowFive) {
  struct Case {
    double damage;
    bool smoke, fire;
  } cases[] = {{180, false, false},  // exactly 40 % left
               {180.1, true, false}, {285, true, false},  // exactly 5 % left
               {285.1, true, true},  {300, true, true}};
  TrafficField f;
  for (const Case& c : cases) {
    Car* car = f.MakeCar();
    car->TakeDamage(c.damage);
    EXPECT_EQ(car->smoke->isVisible, c.smoke) << c.damage;
    EXPECT_EQ(car->flame->isVisible, c.fire) << c.damage;
  }
}

// The two speeds lie on either side of 100, above which a car screeches.
TEST(CarReactions, PopTiresDamagesAndFlattensAtAnySpeed) {
  // Whether the car screeches depends on its speed (see the car's sound tests); the damage and
  // the flat tires do not.
  TrafficField f;
  Car* slow = f.MakeCar(500, 300, 0, 90 * f.hdmod());
  Car* fast = f.MakeCar(500, 400, 0, 120 * f.hdmod());
  slow->PopTires();
  fast->PopTires();
  EXPECT_DOUBLE_EQ(slow->health, 220);
  EXPECT_DOUBLE_EQ(fast->health, 220);
  EXPECT_TRUE(slow->flatTires && fast->flatTires);
}

// Distance counts to the car's position, not its nearest edge, and the radius itself is inside.
// The ignition that comes with the blast costs no health: only the 15 is lost.
TEST(CarExplosion, ReachesACarExactlyAtTheRadiusAndMissesOneBeyond) {
  TrafficField f;
  const double radius = 50 * f.hdmod();
  Car* at = f.MakeCar(500 + radius, 300);
  Car* beyond = f.MakeCar(500, 300 + radius + 0.01);
  Car* centre = f.MakeCar(500, 300);
  ExplodeWithDamage(f.g, 500, 300, 15, radius, 3);
  for (Car* c : {at, centre}) {
    EXPECT_DOUBLE_EQ(c->health, 285);
    EXPECT_TRUE(c->flame->isVisible);
    EXPECT_DOUBLE_EQ(c->craze, 5);  // 2 from the ignition, 3 from the blast
  }
  EXPECT_DOUBLE_EQ(beyond->health, 300);
  EXPECT_FALSE(beyond->flame->isVisible);
  EXPECT_DOUBLE_EQ(beyond->craze, 0);
}

// Shows the order inside the blast: damage comes first and lights the flame at 5 health, so the
// ignition finds the car burning and adds nothing. The other order would give a craze of 5.
TEST(CarExplosion, ACarTheBlastSetsAlightGetsNoIgnitionCraze) {
  TrafficField f;
  Car* car = f.MakeCar();
  car->TakeDamage(280);  // 20 left: the blast's 15 brings it below 5 %
  ExplodeWithDamage(f.g, 500, 300, 15, 105, 3);
  EXPECT_DOUBLE_EQ(car->health, 5);
  EXPECT_TRUE(car->flame->isVisible);
  EXPECT_DOUBLE_EQ(car->craze, 3);
}

// At 90 degrees the half-length ex reaches along y and the half-width ey along x. A Box holds its
// centre and half-sizes, so a box of half-size 3 touches at ex + 3, which counts as overlap, and a
// gap of 0.1 does not.
TEST(CarCheckAABB, OverlapUsesTheTurnedCar) {
  TrafficField f;
  Car* car = f.MakeCar(500, 300, 90);  // long axis vertical
  const double ex = car->ex, ey = car->ey;
  EXPECT_TRUE(car->CheckAABB(Box{500, 300 + ex + 3, 3, 3}));    // touching the front edge
  EXPECT_FALSE(car->CheckAABB(Box{500, 300 + ex + 3.1, 3, 3}));
  EXPECT_FALSE(car->CheckAABB(Box{500 + ey + 3.1, 300, 3, 3}));
  EXPECT_TRUE(car->CheckAABB(Box{500 + ey + 3, 300, 3, 3}));
}
}  // namespace
