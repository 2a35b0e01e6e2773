#pragma once
#include <string>
#include <vector>

#include "Dsp.h"

/// One sound file of the game and the function that synthesizes it.
struct Recipe {
  std::string name;  ///< the file is name + ".mp3"
  Samples (*make)();
  int kbps;
  bool loops = false;  ///< a track that plays round and round
};

/// Every sound file, effects first, then the music and the traffic ambience.
const std::vector<Recipe>& AllRecipes();

/// The file's sound, finished: synthesized, then brought to its loudness target (see Levels.h)
/// with its peak under the ceiling: an impact by a plain gain, the others with their peaks held.
Samples Synthesize(const Recipe& r);
/// The highest peak a finished sound may reach, in dBFS: the encoder overshoots a little.
constexpr double CeilingDb = -2;

// The looping tracks (each exactly one loop long, its tail wrapped to the start).
Samples MakeTrack1();
Samples MakeAmbience();
