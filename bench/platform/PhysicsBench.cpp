// 60 moving boxes stepped through our physics wrapper against the same world stepped by bare Box2D.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "tests/support/TestGame.h"
#include "platform/PhysicsWorld.h"

namespace {
constexpr int BoxCount = 60;
// Content units per Box2D metre, 11.55: the bare world divides positions, half-sizes and speeds by
// it, so 300 units per second becomes about 26 m/s.
constexpr double WorldScale = 5.5 * 2.1;

// Boxes in rows, driving in alternate directions so that they keep meeting.
void Place(int i, double& x, double& y, double& vx) {
  // Ten boxes to a row: box 23 stands in column 3 of row 2, at x 360, y 240.
  x = 60 + (i % 10) * 100;
  y = 60 + (i / 10) * 90;
  // Boxes 0 and 1 start 100 apart and are 66 wide, so their gap of 34 closes at 600 units per
  // second.
  vx = (i % 2 ? -1 : 1) * 300;
}
}  // namespace

static void BM_Physics60BoxesWrapped(benchmark::State& state) {
  TestGame t;
  Game& g = t.g();
  InitSolids(g);
  for (int i = 0; i < BoxCount; ++i) {
    double x, y, vx;
    Place(i, x, y, vx);
    Group* obj = g.display.NewGroup(g.layerCars);
    obj->x = x;
    obj->y = y;
    BodyDef def;
    def.polygon = {-33, -15, 33, -15, 33, 15, -33, 15};
    def.density = 10;
    def.friction = 0.1;
    def.bounce = 0.75;
    g.physics.AddBody(*obj, def)->SetLinearVelocity(vx, 0);
  }
  for (auto _ : state) {
    g.physics.Step(dt);
    benchmark::DoNotOptimize(g.physics.Collisions().size());
  }
}
BENCHMARK(BM_Physics60BoxesWrapped);

static void BM_Physics60BoxesBareBox2D(benchmark::State& state) {
  b2World world(b2Vec2(0, 0));
  for (int i = 0; i < BoxCount; ++i) {
    double x, y, vx;
    Place(i, x, y, vx);
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.position.Set(float(x / WorldScale), float(y / WorldScale));
    b2Body* b = world.CreateBody(&bd);
    b2PolygonShape box;
    // SetAsBox takes half the width and height, which gives the same 66 × 30 box as the wrapped
    // polygon's corners.
    box.SetAsBox(float(33 / WorldScale), float(15 / WorldScale));
    b2FixtureDef fd;
    fd.shape = &box;
    fd.density = 10;
    fd.friction = 0.1f;
    fd.restitution = 0.75f;
    // CreateFixture copies the shape, so the local box may go out of scope.
    b->CreateFixture(&fd);
    b->SetLinearVelocity(b2Vec2(float(vx / WorldScale), 0));
  }
  for (auto _ : state) {
    world.Step(float(dt), 20, 20);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Physics60BoxesBareBox2D);
