#pragma once
#include <vector>

#include "frame/FolderState.h"
#include "frame/Game.h"

class Prop;

/// A floating caption waiting to be shown: a frame of the caption set at a content position.
struct FlashEntry {
  int id = 0;
  double x = 0, y = 0;
};

/// What the objects keep of the game: the round's props, the captions waiting to float up, and
/// what only the show reads (the shake, Zibb's reactions), on which no rule of the game depends.
struct ObjectsState {
  static constexpr StateSlot slot = StateSlot::objects;
  std::vector<Prop*> props;  ///< the round's props, in order of purchase
  std::vector<FlashEntry> flashQueue;
  double nextFlashQueue = 0;
  bool calm = false;      ///< --calm: heavy landings do not shake the screen
  double lastImpact = 0;  ///< gtime of the round's latest landing or explosion
  int blastsMade = 0;     ///< explosions shown so far: what only the show reads (Zibb's flinch)
};

/// The objects' state of a game, made with the first use.
inline ObjectsState& Objects(Game& g) { return g.states.Get<ObjectsState>(); }
inline const ObjectsState& Objects(const Game& g) { return g.states.Get<ObjectsState>(); }
