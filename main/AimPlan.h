#pragma once
#include <vector>

#include "platform/Rect.h"

/// Where the program's own player puts a round's objects, worked out from the traffic it has
/// watched: every car's place and its way per frame over the last looks, and how long the objects
/// will take to land. What it knows of the objects is what playing teaches: which of them lie on
/// the road and act on every car that passes (the board of nails, the molotov's fire, paint, oil,
/// the bumper, the grenade until it goes off, and the heavy bodies the cars run into: the anvil,
/// the television, the bowling ball) and which must land on a car to do anything, and how much a
/// blow takes off a car.
///
/// - Objects that stay on the road go ahead of the traffic: on the lane (or between two lanes
///   close enough for both to pass within its reach) where the most cars will still have to pass
///   the spot once it lands, counting the cars that are still to come on every lane alike.
/// - Objects that must land on a car go where the car will be at the landing, stacked on one car
///   until their blows add up to a wreck (the repair bill grows much faster than the damage), on
///   the car with the most cars behind it in its lane, which pile into it when it stops.
/// Pure: the same sightings give the same plan.
class AimPlan {
 public:
  /// A car as seen: its centre (content units) and its way per frame.
  struct Car {
    double x = 0, y = 0, vx = 0, vy = 0;
  };
  /// Where one object goes, and whether it has to land on a car there.
  struct Aim {
    double x = 0, y = 0;
    bool onCar = false;
    bool found = false;  ///< false: no car to aim at yet
  };

  /// `kinds` are the objects in tray order (item ids); `ahead` the frames from now until they
  /// land; `field` where objects may be put; `carLength` a car's length on the screen.
  static std::vector<Aim> Plan(const std::vector<Car>& cars, const std::vector<int>& kinds, const Rect& field,
                               double ahead, double carLength);

  /// True for the kinds that lie on the road after landing and act on the cars that pass.
  static bool StaysOnRoad(int kind);
  /// How far from its spot such an object reaches a passing car's centre, in car lengths.
  static double Reach(int kind);
  /// What a blow of this kind takes off the car it lands on, in shares of a car's health.
  static double Blow(int kind);
};
