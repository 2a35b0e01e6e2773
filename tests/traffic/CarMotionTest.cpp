#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "frame/MathUtil.h"
#include "platform/Body.h"
#include "tests/traffic/TrafficFixture.h"
#include "traffic/TrafficState.h"

namespace {
TEST(CarLaneKeeping, VelocityIsPulledOntoTheAxisKeepingItsLength) {
  struct Case {
    const char* what;
    double vx, vy;          // velocity before the tick, car heading 0
    double wantX, wantY;
  } cases[] = {
      {"sideways counts as forwards", 0, 100, 75, 25},
      {"forwards and to the side", 60, 80, 90, 20},
      {"backwards stays backwards", -60, 80, -90, 20},
      {"at rest stays at rest", 0, 0, 0, 0},
  };
  TrafficField f;
  for (const Case& c : cases) {
    Car* car = f.MakeCar();
    car->body()->SetLinearVelocity(c.vx, c.vy);
    car->Tick();
    double vx, vy;
    car->body()->GetLinearVelocity(vx, vy);
    EXPECT_NEAR(vx, c.wantX, 1e-3) << c.what;
    EXPECT_NEAR(vy, c.wantY, 1e-3) << c.what;
  }
}

TEST(CarLaneKeeping, OiledCarKeepsItsSlide) {
  TrafficField f;
  Car* car = f.MakeCar();
  car->Oil();
  car->body()->SetLinearVelocity(0, 100);
  car->Tick();
  double vx, vy;
  car->body()->GetLinearVelocity(vx, vy);
  EXPECT_NEAR(vx, 0, 1e-3);
  EXPECT_NEAR(vy, 100, 1e-3);
}

TEST(CarDamping, EachConditionRampsItsOwnWayForOneSecond) {
  struct Case {
    const char* what;
    std::function<void(Car&)> make;
    double linear, angular;
  } cases[] = {
      {"plain", [](Car&) {}, 0, 0},
      {"crazed", [](Car& c) { c.Craze(0.1); }, 0.4, 0.1},
      {"flat tires", [](Car& c) { c.PopTires(); }, 2, 1},
      {"oiled", [](Car& c) { c.Oil(); }, 0.1, 0.1},
      {"oiled with flat tires", [](Car& c) { c.PopTires(); c.Oil(); }, 0.1, 0.1},
  };
  for (const Case& c : cases) {
    TrafficField f;
    Car* car = f.MakeCar();
    c.make(*car);
    for (int i = 0; i < 30; ++i) car->Tick();
    EXPECT_NEAR(car->body()->LinearDamping(), c.linear, 1e-4) << c.what;
    EXPECT_NEAR(car->body()->AngularDamping(), c.angular, 1e-4) << c.what;
  }
}

TEST(CarDamping, RampsStopAtTheirLimits) {
  TrafficField f;
  Car* flat = f.MakeCar(500, 200);
  flat->PopTires();
  Car* scared = f.MakeCar(500, 400);
  scared->Craze(1);
  for (int i = 0; i < 400; ++i) {
    flat->Tick();
    scared->Tick();
  }
  EXPECT_NEAR(flat->body()->LinearDamping(), 6, 1e-4);
  EXPECT_NEAR(flat->body()->AngularDamping(), 2, 1e-4);
  EXPECT_NEAR(scared->body()->LinearDamping(), 4, 1e-4);
  EXPECT_NEAR(scared->body()->AngularDamping(), 1, 1e-4);
}

TEST(CarSwerve, TurnRateFollowsTheCrazeAndNeedsSpeed) {
  // With the car's own phase at 0, the first frame's turn rate is
  // sin(dt * wag) * swing * grip: the wag runs from 5 (calm) to 1 (crazed), the swing from 40 to
  // 120 degrees a second, and the grip is the speed over 50, at most 1. Worked out by hand.
  TrafficField f;
  struct Case {
    double craze, speed, turnRate;
  } cases[] = {
      {0.1, 100, 6.7149},  // calm: sin(4.96 / 30) * 40.8
      {10, 100, 3.9993},   // crazed: sin(1 / 30) * 120
      {25, 100, 3.9993},   // craze beyond the maximum counts as the maximum
      {0.1, 25, 3.3575},   // half the grip at half of 50 units a second
  };
  for (const Case& c : cases) {
    Car* car = f.MakeCar(500, 300, 0, c.speed);
    car->randomCrazeTime = 0;
    car->Craze(c.craze);
    car->Tick();
    EXPECT_NEAR(car->body()->AngularVelocity(), c.turnRate, 1e-3) << c.craze << " at " << c.speed;
  }
  // Slower than 5 content units per second: not turned.
  Car* crawling = f.MakeCar(500, 300, 0, 4.9);
  crawling->Craze(5);
  crawling->Tick();
  EXPECT_EQ(crawling->body()->AngularVelocity(), 0);
}

TEST(CarLeaving, PlainCarIsRetiredJustPastEitherBoundAndACrazedOneNever) {
  struct Case {
    const char* what;
    double x, heading, craze;
    bool retired;
  };
  TrafficField f;
  const double margin = 200 * f.hdmod(), W = f.g.profile.W;
  const Case cases[] = {
      {"right, just past", W + margin + 0.5, 0, 0, true},
      {"right, at the bound", W + margin - 0.5, 180, 0, false},
      {"left, just past", -margin - 0.5, 180, 0, true},
      {"left, at the bound", -margin + 0.5, 0, 0, false},
      {"crazed, far right", W + margin + 50, 0, 0.1, false},
      {"crazed, far left", -margin - 50, 180, 0.1, false},
  };
  for (const Case& c : cases) {
    TrafficField k;
    Car* car = k.MakeCar(c.x, 300, c.heading, 100);
    if (c.craze > 0) car->Craze(c.craze);
    k.t.RunFrames(3);
    EXPECT_EQ(!k.Alive(car), c.retired) << c.what;
  }
}

// The results price the cars still on the road when they open: a car that drove off the screen
// in the frame before is gone by then, one that drives off in the same frame is still there
// (the results open before the cars tick).
TEST(CarLeaving, ACarThatLeftTheFrameBeforeTheResultsIsNotAmongThemOneLeavingThenIs) {
  const auto run = [](int64_t resultsFrame, int64_t& leftIn) {
    TrafficField f;
    Game& g = f.g;
    const double margin = 200 * f.hdmod(), speed = 150 * f.hdmod();
    // Just inside the bound, crossing it a few frames in.
    Car* car = f.MakeCar(g.profile.W + margin - 3.5 * speed * dt, 300, 0, speed);
    bool listed = false;
    g.entries.openResults = ([&] { listed = std::find(Traffic(g).cars.begin(), Traffic(g).cars.end(), car) != Traffic(g).cars.end(); });
    g.showResults = true;
    g.nextResults = ClockAt(resultsFrame - 1);
    leftIn = -1;
    for (int i = 0; i < 10; ++i) {
      f.t.RunFrames(1);
      if (leftIn < 0 && car->killed) leftIn = g.frames;
    }
    return listed;
  };
  int64_t left = -1;
  run(100, left);  // the frame in which the car leaves
  ASSERT_GT(left, 1);
  struct Case {
    const char* what;
    int64_t resultsFrame;
    bool listed;
  } cases[] = {
      {"results the frame before it leaves", left - 1, true},
      {"results the frame it leaves", left, true},
      {"results the frame after it left", left + 1, false},
  };
  for (const Case& c : cases) {
    int64_t leftIn = -1;
    EXPECT_EQ(run(c.resultsFrame, leftIn), c.listed) << c.what;
    EXPECT_EQ(leftIn, left) << c.what;
  }
}

TEST(CarOil, MarksEverySixteenBaseUnitsAndAtMostTwentyFivePerTire) {
  TrafficField f;
  const double spacing = 16 * f.hdmod();
  Car* car = f.MakeCar(200, 300, 0, 500 * f.hdmod());
  f.t.RunFrames(1);
  car->Oil();
  const double start = car->distTraveled;
  bool firstPairChecked = false;
  for (int i = 0; i < 300; ++i) {
    const double before = car->distTraveled;
    const int marksBefore = car->oilLine1->NumChildren();
    const double rotationAtTick = car->group->rotation;  // the tick runs before the physics step
    f.t.RunFrames(1);
    const double driven = car->distTraveled - start;
    if (!firstPairChecked && driven > spacing) {
      // The first pair lies once the car has driven more than the spacing after the oil.
      EXPECT_LE(before - start, spacing);
      EXPECT_EQ(marksBefore, 0);
      EXPECT_EQ(car->oilLine1->NumChildren(), 1);
      EXPECT_EQ(car->oilLine2->NumChildren(), 1);
      EXPECT_DOUBLE_EQ(car->oilLine1->Child(1)->rotation, rotationAtTick + 180);
      firstPairChecked = true;
    }
    // Never more than one pair per spacing driven.
    EXPECT_LE(car->oilLine1->NumChildren(), std::min(25, static_cast<int>(driven / spacing) + 1));
  }
  ASSERT_TRUE(firstPairChecked);
  ASSERT_GT(car->distTraveled - start, 30 * spacing);
  EXPECT_EQ(car->oilLine1->NumChildren(), 25);
  EXPECT_EQ(car->oilLine2->NumChildren(), 25);
  EXPECT_DOUBLE_EQ(car->oilLine1->Child(1)->alpha, 1);
  EXPECT_NEAR(car->oilLine1->Child(25)->alpha, 0.184, 1e-9);
  // The tires sit 12 base units apart across the car.
  const DisplayObject* m1 = car->oilLine1->Child(25);
  const DisplayObject* m2 = car->oilLine2->Child(25);
  EXPECT_NEAR(Distance(m1->x, m1->y, m2->x, m2->y), 12 * f.hdmod(), 1e-6);
}

TEST(CarOil, TrailsGoWithTheCar) {
  TrafficField f;
  Car* car = f.MakeCar();
  car->Oil();
  ASSERT_EQ(f.g.layerSkids->NumChildren(), 2);
  FlushLevel(f.g);
  f.t.RunFrames(1);
  EXPECT_FALSE(f.Alive(car));
  EXPECT_EQ(f.g.layerSkids->NumChildren(), 0);
  EXPECT_EQ(f.g.layerCars->NumChildren(), 0);
}
}  // namespace

namespace {
TEST(CarOil, TireMarksSitAtTheTiresAndPointBackAlongTheTrail) {
  // Marks are laid at the car's position plus the tire offsets (9, -6) and (9, 6) turned by the
  // game's Rotate; a tire's later marks point from the new mark back to its previous one.
  struct Case {
    double heading;
    double t1x, t1y, t2x, t2y;  // base units from the car's centre
  } cases[] = {{0, 9, -6, 9, 6}, {90, -6, -9, 6, -9}, {180, -9, 6, -9, -6}};
  for (const Case& c : cases) {
    TrafficField f;
    const double hdmod = f.hdmod();
    Car* car = f.MakeCar(500, 300, c.heading, 0);
    car->Oil();
    car->nextOilDist = -1;  // due at once
    car->Tick();
    ASSERT_EQ(car->oilLine1->NumChildren(), 1) << c.heading;
    const DisplayObject* m1 = car->oilLine1->Child(1);
    const DisplayObject* m2 = car->oilLine2->Child(1);
    EXPECT_NEAR(m1->x, 500 + c.t1x * hdmod, 1e-9) << c.heading;
    EXPECT_NEAR(m1->y, 300 + c.t1y * hdmod, 1e-9) << c.heading;
    EXPECT_NEAR(m2->x, 500 + c.t2x * hdmod, 1e-9) << c.heading;
    EXPECT_NEAR(m2->y, 300 + c.t2y * hdmod, 1e-9) << c.heading;
    EXPECT_DOUBLE_EQ(m1->rotation, c.heading + 180);
    EXPECT_DOUBLE_EQ(m2->rotation, c.heading + 180);

    // The car moves 10 units down; the next marks look up at the previous ones.
    car->group->y += 10;
    car->nextOilDist = -1;
    car->Tick();
    ASSERT_EQ(car->oilLine1->NumChildren(), 2);
    EXPECT_NEAR(car->oilLine1->Child(2)->rotation, -90, 1e-9) << c.heading;
    EXPECT_NEAR(car->oilLine2->Child(2)->rotation, -90, 1e-9) << c.heading;
    // The second pair is fainter: one mark of 25 already lies on the trail.
    EXPECT_NEAR(car->oilLine1->Child(2)->alpha, Lerp(1, 0.15, 1.0 / 25), 1e-12);
    EXPECT_NEAR(car->oilLine2->Child(2)->alpha, Lerp(1, 0.15, 1.0 / 25), 1e-12);
  }
}

TEST(CarSwerve, AnOiledCarsSwerveClockRunsAtATenth) {
  struct Case {
    bool oiled;
    double crazeTime;  // after one second of ticks
  } cases[] = {{false, 1.0}, {true, 0.1}};
  for (const Case& c : cases) {
    TrafficField f;
    Car* car = f.MakeCar(500, 300, 0, 100);
    if (c.oiled) car->Oil();
    else car->Craze(0.1);
    for (int i = 0; i < 30; ++i) car->Tick();
    EXPECT_NEAR(car->crazeTime, c.crazeTime, 1e-9) << (c.oiled ? "oiled" : "crazed");
  }
}
}  // namespace
