#pragma once
#include "frame/Actor.h"

struct Game;
class Sprite;

/// A caption (hit or miss) that floats up from a landing point: fully visible for FlashHold
/// seconds, then fading out. It has no reset handling: a caption floats on across a reset.
class FlashText : public Actor {
 public:
  explicit FlashText(Game& game) : g(game) {}

  Game& g;
  Sprite* clip = nullptr;
  double age = 0;

  void Tick() override;
  void Kill() override;
};

/// A caption of the caption set (flash_hit or flash_miss) at (x, y) in layerUI, moved just inside
/// the visible screen where it would leave it on the way up. Made by the frame loop from its queue
/// of captions.
FlashText* NewFlashText(Game& g, int caption, double x, double y);
