#pragma once

struct Game;
class JsonValue;

/// The objects' part of the state dump: the round's props (kind, state, place), the effects (kind,
/// place, the index in cars of the car carrying it or null), the bodies (kind, place, angle), the
/// numbers of live particles and captions, and the round timers.
void DumpObjects(const Game& g, JsonValue& s);
