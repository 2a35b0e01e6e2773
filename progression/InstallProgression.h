#pragma once

struct Game;

/// Connects the economy to the frame loop: the results screen it opens at the end of a round and
/// the coin counter and progress meter that InitSolids makes. Called once when the game is set up;
/// loading the save record is LoadSaveData's, at start-up.
void InstallProgression(Game& g);
