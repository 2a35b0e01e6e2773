#pragma once
#include "frame/Game.h"

class JsonValue;

/// The frame's part of the state dump (--dump-state, tests): frames, clock, device profile, the
/// number of actors and the round state. Each folder above adds its own part (traffic/TrafficDump
/// and the like); the program assembles the whole dump.
JsonValue DumpState(const Game& g);
