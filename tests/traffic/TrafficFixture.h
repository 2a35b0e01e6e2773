#pragma once
// A started playing field for traffic tests: sprite data when the asset build has made it, the
// physics world running.
#include <string>

#include "tests/support/TestGame.h"
#include "assets/SpriteFactory.h"
#include "platform/Group.h"
#include "traffic/Car.h"

struct TrafficField {
  TestGame t;
  Game& g;
  explicit TrafficField(const DeviceInfo& device = TestDevice(), uint64_t seed = 1) : t(device, seed), g(t.g()) {
    std::string error;
    // Cars draw from the solids sheet only; without it they are drawn as empty groups.
    if (!OpenSpriteFactories(g, error)) g.sprites.sf_solids = SpriteSheet::Open(g.dataDir, "solids" + g.profile.hdStr, error);
    InitSolids(g);
  }
  double hdmod() const { return g.profile.hdmod; }
  /// A car at rest or driving, placed well inside the screen unless told otherwise.
  Car* MakeCar(double x = 500, double y = 300, double heading = 0, double speed = 0) {
    return NewCar(g, x, y, heading, speed);
  }
  bool Alive(const Car* c) const {
    for (const Car* k : g.cars)
      if (k == c) return true;
    return false;
  }
};

/// A party to a collision with the flags the car's collision rule looks at.
struct Party : Actor {
  explicit Party(bool car = false, bool beach = false, bool bowling = false, bool tennis = false, bool bumper = false) {
    isCar = car;
    isBeachBall = beach;
    isBowlingBall = bowling;
    isTennisBall = tennis;
    isBumper = bumper;
  }
};

inline bool HasSolids(const Game& g) { return g.sprites.sf_solids != nullptr; }
