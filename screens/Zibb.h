#pragma once
#include "frame/Actor.h"

struct Game;
class Group;
class Sprite;

/// Zibb on the bridge: follows the bridge's height (the bridge is ticked first) and nods through
/// the idle keyframes.
class Zibb : public Actor {
 public:
  explicit Zibb(Game& game) : g(game) {}

  Game& g;
  Group* group = nullptr;  ///< in layerTop; its origin is where Zibb's feet stand
  Sprite* torso = nullptr;
  Sprite* head = nullptr;
  int frame = 1;

  void Tick() override;
};

/// Makes Zibb at keyframe 1 and registers him as the screens' `zibb`. Needs the bridge.
Zibb* NewZibb(Game& g);
