#pragma once

class Rng;
class Sprite;

/// One particle of an emitter: a sprite that flies, spins and shrinks to nothing over its life.
/// Not an actor: its emitter updates it. Positions are in the emitter group's coordinates.
class PeffParticle {
 public:
  explicit PeffParticle(Sprite* sprite) : clip(sprite) {}

  Sprite* clip;
  double posx0 = 0, posx1 = 0, posy0 = 0, posy1 = 0;  ///< the spawn rectangle
  double posx = 0, posy = 0;
  double velx = 0, vely = 0;  ///< units per second
  double ax = 0, ay = 0;
  double rotation0 = 0, rotation1 = 0;  ///< range of the spin, degrees per second
  double dRotation = 0;
  double age = 0, maxage = 0;  ///< seconds

  /// Starts the particle: age 0, a place in the spawn rectangle and a spin from its range.
  void Spawn(Rng& rng);
  /// One step of dt seconds: moves, turns, shrinks (never fades), hides itself at the end of its life.
  void Update(double dt);
  bool Alive() const { return age < maxage; }
};
