// Landed bodies through the physics world: cars run into them at the speeds of the road.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/objects/ObjectsField.h"
#include "frame/MathUtil.h"
#include "platform/Body.h"

namespace {
constexpr double X = 500, Y = 300;

/// Runs frames until the car's health changes or the time is up; the frames run.
int UntilHit(ObjectsField& f, Car* car, int most = 120) {
  const double h = car->health;
  int n = 0;
  while (car->health == h && n < most) {
    f.Run(1);
    ++n;
  }
  return n;
}
}  // namespace

TEST(BodyPhysics, BodiesAreMadeAsTheirKindSays) {
  struct Case {
    BodyKind kind;
    double radius;  // base units at scale 0.5 on the base sheet; 0 for the television's box
  } cases[] = {{BodyKind::BowlingBall, 9}, {BodyKind::BeachBall, 9}, {BodyKind::TennisBall, 6}, {BodyKind::TV, 0}};
  ObjectsField f(TestDevice("Android", 480, 320));
  for (const Case& c : cases) {
    SCOPED_TRACE(BodyKindName(c.kind));
    BouncingBody* b = c.kind == BodyKind::BowlingBall ? NewBowlingBall(f.g, X, Y, 0.5, 30)
                      : c.kind == BodyKind::BeachBall ? NewBeachBall(f.g, X, Y, 0.5, 30)
                      : c.kind == BodyKind::TennisBall ? NewTennisBall(f.g, X, Y, 0.5, 30)
                                                        : NewTV(f.g, X, Y, 0.5, 30);
    ASSERT_NE(b->clip->body(), nullptr);
    EXPECT_EQ(b->clip->parent(), f.g.layerGround);
    EXPECT_EQ(b->clip->rotation, 30);  // the television keeps the turn of the falling object
    if (c.radius > 0) {
      EXPECT_DOUBLE_EQ(b->clip->Width() * 0.5 * 0.5, c.radius);
    }
    if (c.kind == BodyKind::TV) {
      EXPECT_DOUBLE_EQ(b->ex * 2, 25);
      EXPECT_DOUBLE_EQ(b->ey * 2, 20);
    }
    double vx, vy;
    b->clip->body()->GetLinearVelocity(vx, vy);
    EXPECT_EQ(Length(vx, vy), 0);  // at rest until a car touches it
    KillActor(f.g, b);
    f.Run(1);
  }
}

TEST(BodyPhysics, ACarBrushingABowlingBallAtWalkingPaceLoses20) {
  ObjectsField f;
  const double hd = f.hdmod();
  Prop* p = f.LandAt(prop_bowlingBall, X, Y);
  (void)p;
  ASSERT_EQ(f.Live<BouncingBody>().size(), 1u);
  Car* car = f.MakeCar(X - 40 * hd, Y, 0, 5 * hd);
  ASSERT_LT(UntilHit(f, car), 120);
  EXPECT_EQ(car->health, 280);
  EXPECT_NEAR(car->craze, 0.1, 1e-9);
  // The ball rolls off a little, slowed by its damping.
  f.Run(30);
  BouncingBody* ball = f.Live<BouncingBody>()[0];
  EXPECT_GT(ball->clip->x, X);
}

TEST(BodyPhysics, ACarHittingTheBumperFastLosesOneAndIsThrownBack) {
  ObjectsField f;
  const double hd = f.hdmod();
  Prop* bumper = f.LandAt(prop_bumper, X, Y);
  Car* car = f.MakeCar(X - 60 * hd, Y, 0, 150 * hd);
  f.mixer->ClearPlays();
  ASSERT_LT(UntilHit(f, car), 60);
  EXPECT_EQ(car->health, 299);
  f.Run(2);
  EXPECT_LT(car->vx, 0);  // thrown back
  EXPECT_NEAR(bumper->icon->x, X, 1e-3);  // where it landed, to the physics' float precision
  EXPECT_NEAR(bumper->icon->y, Y, 1e-3);
  // The bumper rings; the car, fast and frightened, screeches.
  EXPECT_TRUE(f.PlayedFrom({&SoundBank::arrPinball, &SoundBank::arrTires}));
}

TEST(BodyPhysics, TheAnvilHardlyMoves) {
  ObjectsField f;
  const double hd = f.hdmod();
  Prop* anvil = f.LandAt(prop_anvil, X, Y);
  Car* car = f.MakeCar(X - 60 * hd, Y, 0, 200 * hd);
  ASSERT_LT(UntilHit(f, car), 60);
  f.Run(30);
  const double moved = Distance(anvil->icon->x, anvil->icon->y, X, Y) / hd;
  EXPECT_GT(moved, 0);   // not a static body: it can be pushed
  EXPECT_LT(moved, 10);  // but a car at 200 hardly shifts it
}

TEST(BodyPhysics, TheTennisBallsPushApartAndAResetClearsEveryBody) {
  ObjectsField f;
  f.LandAt(prop_tennisBalls, X, Y);
  auto balls = f.Live<BouncingBody>();
  ASSERT_EQ(balls.size(), 4u);
  f.Run(10);
  // The first two start overlapping; the physics separates them.
  const double apart = Distance(balls[0]->clip->x, balls[0]->clip->y, balls[1]->clip->x, balls[1]->clip->y);
  EXPECT_GE(apart / f.hdmod(), 12 - 0.5);
  const int bodies = f.g.physics.BodyCount();
  FlushLevel(f.g);
  f.Run(1);
  EXPECT_TRUE(f.Live<BouncingBody>().empty());
  EXPECT_EQ(f.g.physics.BodyCount(), bodies - 4);
}
