#pragma once
#include "frame/Actor.h"

struct Game;

/// A spawn point at the start of one lane: sends cars along the lane at random intervals while
/// spawning is on. It lives through every round of an area and ends on the return to the menu.
class CarSpawn : public Actor {
 public:
  explicit CarSpawn(Game& game) : g(game) {}

  Game& g;
  double x = 0, y = 0;   ///< content units
  double dir = 0;        ///< heading of the cars sent, degrees
  double speedMod = 1;   ///< lane factor plus the area's bonus
  double nextSpawn = 0;  ///< clock time after which the next car leaves

  void Tick() override;
  /// A new round: the first car leaves 0.5 to 1.5 s from now.
  void OnResetLevel() override;
  void OnGoToMM() override;
};

/// A spawn point at base coordinates: x is scaled by hdmod, y by hdmody (the lanes are drawn on a
/// background stretched to the screen height).
CarSpawn* NewCarSpawn(Game& g, double baseX, double baseY, double heading, double speedFactor = 1);
