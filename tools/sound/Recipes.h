#pragma once
#include <string>
#include <vector>

#include "Dsp.h"

/// One sound file of the game and the function that synthesizes it.
struct Recipe {
  std::string name;  ///< the file is name + ".mp3"
  Samples (*make)();
  int kbps;
};

/// Every sound file, effects first, then the music and the traffic ambience.
const std::vector<Recipe>& AllRecipes();

// The looping tracks (each exactly one loop long, its tail wrapped to the start).
Samples MakeTrack1();
Samples MakeAmbience();
