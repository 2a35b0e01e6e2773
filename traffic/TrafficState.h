#pragma once
#include <vector>

#include "frame/FolderState.h"
#include "frame/Game.h"

class Car;
class DisplayObject;

/// What the traffic keeps of the game: the cars on the road and the area's background.
struct TrafficState {
  static constexpr StateSlot slot = StateSlot::traffic;
  std::vector<Car*> cars;        ///< the live cars, in order of spawning
  DisplayObject* bg = nullptr;   ///< the background of the area on show (or the menu's), in layerBG
  /// Times the round's objects have hit a car since the drop: what only the show reads (Zibb's
  /// reactions); the cars count the blows of bodies, the objects those of their landings and bursts.
  int roundHits = 0;
};

/// The traffic's state of a game, made with the first use.
inline TrafficState& Traffic(Game& g) { return g.states.Get<TrafficState>(); }
inline const TrafficState& Traffic(const Game& g) { return g.states.Get<TrafficState>(); }
