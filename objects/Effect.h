#pragma once
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "frame/Actor.h"

struct Game;
class Car;
class Group;
class Sprite;

/// What a landed object leaves at its landing point: an impact animation (rock, flower pot), a
/// splat (egg), a puddle (red paint, oil), a stuffed cat or a patch of fire. Puddles and the cat
/// look for cars near their landing point every EffectSearchPeriod and frighten or oil those whose
/// way since the previous search came within reach; an egg or a cat that landed on a car rides
/// along with it.
class Effect : public Actor {
 public:
  explicit Effect(Game& game) : g(game) {}

  Game& g;
  int type = 0;                   ///< effect_rock .. effect_flame
  double scale = 1;
  int numFrames = 0;              ///< last frame of an impact animation; 1 for still pictures; 0 for fire
  Sprite* clip = nullptr;         ///< the picture; once attached it belongs to the car
  std::optional<double> nextFade;  ///< absent: ends by itself; −1: never fades; else when it starts fading
  double ex = 0, ey = 0;          ///< reach of a puddle or cat, content units
  Group* layer = nullptr;
  double nextCheck = 0;
  double nextWarn = 0;            ///< deadline of an impact animation
  double x = 0, y = 0;            ///< the check point: where the effect was made; it never moves
  bool attached = false;
  Car* car = nullptr;             ///< the car carrying the picture, while that car lives
  /// Puddles and the cat: where each car was at the previous search, so that a fast car that drove
  /// through the reach between two searches is reached too.
  std::map<const Actor*, std::pair<double, double>> seenAt;

  /// Hands the picture to a car: it moves into the car's group above the car's body, stays where it
  /// is on the screen and from then on moves with the car; a splat on a car never fades.
  void AttachToCar(Car* c);

  /// The cars, in list order, whose way since the previous search came within reach; notes where
  /// every car is now for the next search.
  std::vector<Car*> CarsReached();

  void Tick() override;
  void OtherKilled(Actor* other) override;
  void OnResetLevel() override;
  /// Removes the picture unless a car carries it (the car's group takes it when it goes).
  void Kill() override;
};

/// Makes an effect of a kind at (x, y), content units, in a layer (layerUI when none is given),
/// at a scale; the rotation turns the stuffed cat only.
Effect* NewEffect(Game& g, int kind, double x, double y, Group* layer = nullptr, double scale = 1, double rotation = 0);

/// The name of an effect kind in the state dump ("rock", "redPaint", ..., "flame"); "?" for none.
const char* EffectKindName(int type);

/// The cars of the game's list, in list order, whose centre lies strictly closer than r × hdmod
/// (r in base units) to (x, y).
std::vector<Car*> CarsInRadius(const Game& g, double x, double y, double r);
