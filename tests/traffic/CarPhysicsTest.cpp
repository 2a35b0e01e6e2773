#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/Frame.h"
#include "platform/Body.h"
#include "platform/Sprite.h"
#include "tests/traffic/TrafficFixture.h"

namespace {
// Stands in for a car as the actor of its body: notes each call, then hands it on to the car.
struct Relay : Actor {
  Car* car;
  std::string name;
  std::vector<std::string>* log;
  std::vector<double>* speeds;
  Relay(Car* c, std::string n, std::vector<std::string>* l, std::vector<double>* s)
      : car(c), name(std::move(n)), log(l), speeds(s) {}
  BodyKind Kind() const override { return BodyKind::Car; }
  void OnCollision(double speed, Actor* other) override {
    log->push_back(name + "<-" + static_cast<Relay*>(other)->name);
    speeds->push_back(speed);
    car->OnCollision(speed, other);
  }
};

TEST(CarPhysics, TwoCarsMeetingHeadOnAreBothToldOnceAndLoseTheSameBand) {
  TrafficField f;
  Game& g = f.g;
  const double hdmod = f.hdmod();
  Car* a = f.MakeCar(400, 300, 0, 150 * hdmod);
  Car* b = f.MakeCar(520, 300, 180, 150 * hdmod);
  std::vector<std::string> log;
  std::vector<double> speeds;
  Relay ra(a, "a", &log, &speeds), rb(b, "b", &log, &speeds);
  a->group->actor = &ra;
  b->group->actor = &rb;

  // Frame by frame as the main loop runs them, until the first contact.
  const CollisionEvent* hit = nullptr;
  std::vector<CollisionEvent> events;
  for (int i = 0; i < 60 && events.empty(); ++i) {
    Frame(g);
    g.physics.Step(dt);
    events = g.physics.Collisions();
    for (const CollisionEvent& c : events) OnCollision(g, c);
  }
  ASSERT_EQ(events.size(), 1u);
  hit = &events[0];
  const std::string first = hit->actor1 == &ra ? "a" : "b";
  const std::string second = first == "a" ? "b" : "a";
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], first + "<-" + second);
  EXPECT_EQ(log[1], second + "<-" + first);
  EXPECT_DOUBLE_EQ(speeds[0], speeds[1]);
  // They close at 300 base units per second: the 250 to 350 band.
  EXPECT_NEAR(speeds[0] / hdmod, 300, 5);
  EXPECT_DOUBLE_EQ(a->health, 300 - Car::SpeedBandDamage(speeds[0] / hdmod));
  EXPECT_DOUBLE_EQ(b->health, a->health);
  EXPECT_DOUBLE_EQ(a->craze, 0.1);
  EXPECT_DOUBLE_EQ(b->craze, 0.1);
  // The bounce throws them apart.
  double avx, avy, bvx, bvy;
  a->body()->GetLinearVelocity(avx, avy);
  b->body()->GetLinearVelocity(bvx, bvy);
  EXPECT_LT(avx, 0);
  EXPECT_GT(bvx, 0);
}

TEST(CarPhysics, CarDrivesAlongItsHeadingAtItsSpeed) {
  TrafficField f;
  Car* car = f.MakeCar(300, 300, 180, 161 * f.hdmod());
  f.t.RunFrames(30);
  EXPECT_NEAR(car->group->x, 300 - 161 * f.hdmod(), 0.5);
  EXPECT_NEAR(car->group->y, 300, 1e-3);
  EXPECT_NEAR(car->distTraveled, 161 * f.hdmod() * 30 * dt, 0.5);
}

TEST(CarPictures, PictureFireAndSmokeInTheirPlaces) {
  TrafficField f;
  for (int i = 0; i < 12; ++i) {
    Car* car = f.MakeCar(500, 100 + 30 * i);
    // The picture, its dents and its flash (hidden until hurt and hit), then fire and smoke above them.
    ASSERT_EQ(car->group->NumChildren(), 5);
    EXPECT_EQ(car->group->Child(1), car->clip);
    EXPECT_EQ(car->group->Child(2), car->damage);
    EXPECT_EQ(car->group->Child(3), car->hitFlash);
    EXPECT_EQ(car->group->Child(4), car->flame);
    EXPECT_EQ(car->group->Child(5), car->smoke);
    for (Sprite* look : {car->damage, car->hitFlash}) {
      EXPECT_EQ(look->SetName(), "_CarDamage");
      EXPECT_FALSE(look->isVisible);
    }
    auto* clip = dynamic_cast<Sprite*>(car->clip);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->SetName(), "_Solids");
    EXPECT_GE(clip->Frame(), 1);
    EXPECT_LE(clip->Frame(), 6);
    for (DisplayObject* fire : {car->flame, car->smoke}) {
      auto* s = dynamic_cast<Sprite*>(fire);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->SetName(), "_Flame");
      EXPECT_TRUE(s->IsPlaying());
      EXPECT_FALSE(s->isVisible);
      EXPECT_EQ(s->x, 5);
      EXPECT_EQ(s->rotation, -90);
    }
  }
  // Oil marks are tire marks of the solids sheet.
  Car* car = f.MakeCar(200, 300, 0, 400);
  car->Oil();
  f.t.RunFrames(10);
  ASSERT_GT(car->oilLine1->NumChildren(), 0);
  auto* mark = dynamic_cast<Sprite*>(car->oilLine1->Child(1));
  ASSERT_NE(mark, nullptr);
  EXPECT_GE(mark->Frame(), 43);
  EXPECT_LE(mark->Frame(), 46);
}
}  // namespace

namespace {
TEST(CarPictures, TheDamageShownFollowsHealthInThreeStages) {
  // Health left -> the look: each stage begins at its share or less.
  const struct {
    double health;
    CarLook look;
  } cases[] = {{300, CarLook::Whole},    {240.5, CarLook::Whole},   {240, CarLook::Dented},  {150.5, CarLook::Dented},
               {150, CarLook::Crumpled}, {75.5, CarLook::Crumpled}, {75, CarLook::Wrecked}, {0, CarLook::Wrecked}};
  for (const auto& c : cases) {
    TrafficField f;
    Car* car = f.MakeCar();
    car->TakeDamage(CarHealth - c.health);
    f.t.RunFrames(1);
    SCOPED_TRACE(c.health);
    EXPECT_EQ(car->look, c.look);
    EXPECT_EQ(car->damage->isVisible, c.look != CarLook::Whole);
    if (c.look != CarLook::Whole) {
      EXPECT_EQ(car->damage->Frame(), (car->model - 1) * 3 + static_cast<int>(c.look));
    }
  }
  EXPECT_STREQ(CarLookName(CarLook::Whole), "whole");
  EXPECT_STREQ(CarLookName(CarLook::Dented), "dented");
  EXPECT_STREQ(CarLookName(CarLook::Crumpled), "crumpled");
  EXPECT_STREQ(CarLookName(CarLook::Wrecked), "wrecked");
}

TEST(CarPictures, EachNewStageThrowsOnePopOfDebrisWhereTheCarWas) {
  TrafficField f;
  Car* car = f.MakeCar(400, 300, 0, 200 * f.hdmod());
  f.t.RunFrames(2);
  EXPECT_EQ(car->debris, nullptr);
  // Knocks that stay within a stage throw nothing.
  car->TakeDamage(30);
  f.t.RunFrames(1);
  EXPECT_EQ(car->debris, nullptr);
  // The stage shows in the frame of the blow, as the state dump says.
  car->TakeDamage(40);  // 230 left: dented
  EXPECT_EQ(car->look, CarLook::Dented);
  ASSERT_NE(car->debris, nullptr);
  EXPECT_EQ(car->debris->parent(), f.g.layerCars);
  EXPECT_TRUE(car->debris->isVisible);
  EXPECT_EQ(car->debris->Frame(), 1);
  const double x = car->debris->x;
  EXPECT_NEAR(x, car->group->x, 10 * f.hdmod());
  f.t.RunFrames(CarDebrisFrames - 1);
  EXPECT_EQ(car->debris->Frame(), CarDebrisFrames);
  // It stays where it was thrown while the car drives on, and is gone once played.
  EXPECT_EQ(car->debris->x, x);
  f.t.RunFrames(1);
  EXPECT_FALSE(car->debris->isVisible);
  // Two stages at once: the pop of the worse one.
  car->TakeDamage(160);  // 70 left: wrecked
  EXPECT_EQ(car->look, CarLook::Wrecked);
  EXPECT_TRUE(car->debris->isVisible);
  EXPECT_EQ(car->debris->Frame(), 2 * CarDebrisFrames + 1);
  // The car takes its debris with it when it goes.
  KillActor(f.g, car);
  f.t.RunFrames(1);
  EXPECT_EQ(f.g.layerCars->NumChildren(), 0);
}
}  // namespace
