#pragma once
#include "frame/Actor.h"

struct Game;

/// The screen's shake after a heavy landing: the playing layers (road, skid marks, ground, cars,
/// top) move together by a wobble that dies away in ShakeFrames frames, while the interface layer
/// stays still. The wobble follows a fixed pattern (no random draws), so a replay shakes the same.
/// At most one lives at a time; it retires itself, layers back in place, once it is still.
class ScreenShake : public Actor {
 public:
  explicit ScreenShake(Game& game) : g(game) {}

  Game& g;
  double strength = 0;  ///< base units of the first wobble
  int age = 0;          ///< frames since the latest kick
  double x = 0, y = 0;  ///< the layers' offset now, content units

  /// A new jolt: the wobble starts over at the larger of what is left and `s` base units.
  void Kick(double s);
  void Tick() override;
  void Kill() override;
  void OnResetLevel() override;

 private:
  void Place(double ox, double oy);
};

/// Shakes the screen by `strength` base units (nothing under --calm or for 0).
void ShakeScreen(Game& g, double strength);
/// The shake under way, or null when the screen is still.
const ScreenShake* CurrentShake(const Game& g);
