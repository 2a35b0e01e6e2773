#pragma once
#include "frame/Game.h"

class JsonValue;

/// The game's state as a JSON object, for --dump-state and tests: frames, clock, device profile,
/// actors, cars, props, and whatever later modules add (the save record).
JsonValue DumpState(const Game& g);
