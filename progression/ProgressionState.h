#pragma once
#include "frame/FolderState.h"
#include "frame/Game.h"
#include "progression/SaveData.h"

/// What progression keeps of the game: the save record as it stands and as it was when loaded at
/// start-up, and the state of the saves.
struct ProgressionState {
  static constexpr StateSlot slot = StateSlot::progression;
  SaveData saveData;
  SaveData saveDataLoaded;
  /// The last save could not be written: the progress since the last good save is in memory only
  /// (the player is told on screen until a save succeeds again).
  bool savesFailing = false;
  /// In the browser: the page could not write the saved record back to the browser's storage
  /// (its IndexedDB) lately, so the progress would be lost with the page. Set and cleared by the
  /// page's write-backs (StoreResult); the player sees the same notice as for a failed save.
  bool storeFailing = false;
  /// The save file found at start-up could be neither used nor kept aside, or there is no save
  /// folder at all: nothing is saved for the rest of the run.
  bool savesBlocked = false;
};

/// The progression's state of a game, made with the first use.
inline ProgressionState& Progression(Game& g) { return g.states.Get<ProgressionState>(); }
inline const ProgressionState& Progression(const Game& g) { return g.states.Get<ProgressionState>(); }
