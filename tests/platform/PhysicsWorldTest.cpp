#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/TestGame.h"
#include "platform/PhysicsWorld.h"

namespace {
struct Bumpable : Actor {
  std::vector<std::string>* log;
  std::string name;
  std::vector<double> speeds;
  Bumpable(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
  void OnCollision(double speed, Actor* other) override {
    log->push_back(name + " hit " + static_cast<Bumpable*>(other)->name);
    speeds.push_back(speed);
  }
};

Body* Box(Game& g, Actor* owner, double x, double vx, double half = 10) {
  Group* obj = g.display.NewGroup(g.layerCars);
  obj->x = x;
  obj->y = 100;
  obj->actor = owner;
  BodyDef def;
  def.polygon = {-half, -half, half, -half, half, half, -half, half};
  def.density = 10;
  def.friction = 0.1;
  def.bounce = 0.75;
  Body* b = g.physics.AddBody(*obj, def);
  b->SetLinearVelocity(vx, 0);
  return b;
}
}  // namespace

TEST(PhysicsWorld, BothPartiesAreToldOnceWithTheSpeedFromBeforeTheImpact) {
  TestGame t;
  Game& g = t.g();
  InitSolids(g);
  std::vector<std::string> log;
  auto* left = NewActor<Bumpable>(g, &log, "left");
  auto* right = NewActor<Bumpable>(g, &log, "right");
  Box(g, left, 100, 300);
  Box(g, right, 200, -300);
  t.RunFrames(30);
  ASSERT_EQ(log.size(), 2u);
  // The body made first is body 1 of the contact here; whichever it is, its actor hears first.
  EXPECT_EQ(log[0], "left hit right");
  EXPECT_EQ(log[1], "right hit left");
  ASSERT_EQ(left->speeds.size(), 1u);
  EXPECT_EQ(left->speeds[0], right->speeds[0]);
  EXPECT_NEAR(left->speeds[0], 600, 600 * 0.02);  // closing speed, not the bounced one
}

TEST(PhysicsWorld, ObjectsFollowBodiesAndMovingAnObjectMovesItsBody) {
  TestGame t(TestDevice("iPhone", 960, 640));
  Game& g = t.g();
  InitSolids(g);
  std::vector<std::string> log;
  auto* owner = NewActor<Bumpable>(g, &log, "a");
  Body* b = Box(g, owner, 100, 60);
  DisplayObject* obj = b->object();
  t.RunFrames(30);  // one second at 60 content units per second
  EXPECT_NEAR(obj->x, 160, 0.5);
  double vx, vy;
  b->GetLinearVelocity(vx, vy);
  EXPECT_NEAR(vx, 60, 1e-3);  // content units, whatever the scale
  b->SetAngularVelocity(90);
  obj->x = 400;  // teleport
  t.RunFrames(30);
  EXPECT_NEAR(obj->x, 460, 0.5);
  EXPECT_NEAR(obj->rotation, 90, 1);
}

TEST(PhysicsWorld, RemovingTheObjectDestroysItsBodyAndClearsTheBackReference) {
  TestGame t;
  Game& g = t.g();
  InitSolids(g);
  std::vector<std::string> log;
  auto* a = NewActor<Bumpable>(g, &log, "a");
  auto* c = NewActor<Bumpable>(g, &log, "c");
  Body* b = Box(g, a, 100, 300);
  Box(g, c, 200, 0);
  EXPECT_EQ(g.physics.BodyCount(), 2);
  DisplayObject* obj = b->object();
  obj->RemoveSelf();
  EXPECT_FALSE(b->IsAlive());
  EXPECT_EQ(obj->actor, nullptr);
  EXPECT_EQ(g.physics.BodyCount(), 1);
  t.RunFrames(30);  // nothing left to hit
  EXPECT_TRUE(log.empty());
}

// There is one world, started once when the playing field is set up, at the profile's scale. A
// body made before that, or a second start under live bodies, is a fault of the caller and says so.
TEST(PhysicsWorld, ABodyBeforeTheStartOrAStartUnderLiveBodiesIsAnError) {
  TestGame t;
  Game& g = t.g();
  std::vector<std::string> log;
  auto* a = NewActor<Bumpable>(g, &log, "a");
  EXPECT_THROW(Box(g, a, 100, 0), std::logic_error);
  EXPECT_FALSE(g.physics.Started());
  EXPECT_EQ(g.physics.BodyCount(), 0);
  InitSolids(g);
  Body* b = Box(g, a, 100, 0);
  EXPECT_THROW(g.physics.Start(8, 8, 30, 0, 0), std::logic_error);
  EXPECT_DOUBLE_EQ(g.physics.Scale(), 5.5 * g.profile.hdmod);
  EXPECT_TRUE(b->IsAlive());
  // Once the bodies are gone the world may be set up afresh.
  b->object()->RemoveSelf();
  g.physics.Start(8, 8, 30, 0, 0);
  EXPECT_DOUBLE_EQ(g.physics.Scale(), 30);
}
