#pragma once
#include <array>

#include "frame/Actor.h"
#include "objects/ObjectsTuning.h"

struct Game;
class Group;
class Sprite;

/// The look of an explosion, over the fire burst: a white flash for the first frames, a shock ring
/// racing out, and a fireball of puffs that rolls outwards and upwards into dark smoke. It follows a
/// fixed pattern turned by where it is (no random draws), so a replay shows the same blast. It
/// only draws, has no reset handling and retires itself once the last puff has gone.
class Blast : public Actor {
 public:
  explicit Blast(Game& game) : g(game) {}

  Game& g;
  Group* group = nullptr;  ///< at the explosion's point, in layerTop
  Sprite* flash = nullptr;
  Sprite* ring = nullptr;
  std::array<Sprite*, BlastPuffs> puffs{};  ///< the outer ones first, the middle one on top
  double x = 0, y = 0;  ///< where it went off, content units
  double turn = 0;  ///< degrees the pattern is turned by
  int age = -1;     ///< frames since the explosion; -1 until the first tick
  int serial = 0;   ///< its number among the game's explosions, from 1

  void Tick() override;
  void Kill() override;

  /// Places every part as it is `frames` frames after the explosion; false once all have gone.
  bool Place(int frames);
};

/// An explosion's flash, ring and fireball at (x, y), content units, and its scorch mark on the road.
/// Near the screen's foot (the bridge) the look is drawn smaller and moved up far enough to show whole.
Blast* NewBlast(Game& g, double x, double y);
