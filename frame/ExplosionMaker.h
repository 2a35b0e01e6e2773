#pragma once

/// Shows the fire burst of an explosion; the cars' explosion calls it. The objects folder provides
/// it when the game is set up; without one, an explosion still does its damage, unseen.
class ExplosionMaker {
 public:
  virtual ~ExplosionMaker() = default;
  /// A burst of fire particles flying out from (x, y), content units. Called during a frame.
  virtual void ExplosionPeff(double x, double y) = 0;
};
