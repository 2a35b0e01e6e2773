#pragma once
#include <memory>

#include "frame/FolderState.h"
#include "frame/Game.h"
#include "progression/ExpMeter.h"

/// What the economy keeps of the game beside the save record: whom it tells of paid experience.
struct ProgressionState {
  std::unique_ptr<ExpMeter> meter;
};

/// The economy's state of a game, made with the first use.
inline ProgressionState& Progression(Game& g) { return g.progression ? *g.progression : g.progression.Make(); }
