#pragma once
// A started playing field for traffic tests: the sprite sheets open, the physics world running.
#include <gtest/gtest.h>

#include <string>

#include "platform/Group.h"
#include "tests/support/TestGame.h"
#include "traffic/Car.h"
#include "traffic/TrafficState.h"

struct TrafficField {
  TestGame t;
  Game& g;
  // A broken asset build fails the test, naming the file, rather than pass over empty pictures.
  explicit TrafficField(const DeviceInfo& device = TestDevice(), uint64_t seed = 1)
      : t(device, seed, nullptr, GameAssembly{.art = true}), g(t.g()) {
    InitSolids(g);
  }
  double hdmod() const { return g.profile.hdmod; }
  /// A car at rest or driving, placed well inside the screen unless told otherwise.
  Car* MakeCar(double x = 500, double y = 300, double heading = 0, double speed = 0) {
    return NewCar(g, x, y, heading, speed);
  }
  bool Alive(const Car* c) const {
    for (const Car* k : Traffic(g).cars)
      if (k == c) return true;
    return false;
  }
};

/// A party to a collision of the body kind the car's collision rule looks at.
struct Party : Actor {
  explicit Party(BodyKind k = BodyKind::None) : kind(k) {}
  BodyKind kind;
  BodyKind Kind() const override { return kind; }
};
