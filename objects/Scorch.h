#pragma once
#include "frame/Actor.h"

struct Game;
class Sprite;

/// The black mark an explosion leaves on the road: it darkens in under the fireball and stays until
/// the round is over (the next reset of the playing field).
class Scorch : public Actor {
 public:
  explicit Scorch(Game& game) : g(game) {}

  Game& g;
  Sprite* clip = nullptr;  ///< in layerSkids, over the road and under the cars

  void Tick() override;
  void Kill() override;
  void OnResetLevel() override;
};

/// A scorch mark at (x, y), content units, turned by `rotation` degrees.
Scorch* NewScorch(Game& g, double x, double y, double rotation);
