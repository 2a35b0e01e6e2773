#pragma once
#include <vector>

#include "frame/Actor.h"

struct Game;
class DisplayObject;
class Group;
class Sprite;

/// The cars that drive along the road of the menu's picture (and the splash's, which is the same
/// picture): two lanes, one each way, the cars of the _MenuCar set at fixed places in a loop a
/// little wider than the visible screen, over the picture and under everything laid on it. They
/// follow the frames (no random draws) and take no touch; no rule of the game sees them.
class MenuTraffic : public Actor {
 public:
  explicit MenuTraffic(Game& game) : g(game) {}

  struct Runner {
    Sprite* sprite = nullptr;
    int lane = 0;
    double phase = 0;  ///< its place in the loop when the traffic starts, a share of the loop
  };

  Game& g;
  Group* group = nullptr;  ///< holds the cars; right above the picture in its parent
  std::vector<Runner> cars;
  double laneY[2] = {0, 0};  ///< the lanes' heights in the parent, where the wheels touch the road
  double left = 0, right = 0;  ///< the loop's ends in the parent
  int age = 0;                 ///< frames driven

  void Tick() override;
  void Kill() override;
};

/// Puts the traffic on the road of `road` (the menu's picture made by NewBackground), into
/// `parent` right above it.
MenuTraffic* NewMenuTraffic(Game& g, Group* parent, const DisplayObject& road);
/// Retires the traffic laid into `parent`; call it just before that group is removed, which takes
/// the cars along.
void StopMenuTraffic(Game& g, const Group* parent);
