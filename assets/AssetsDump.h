#pragma once

struct Game;
class JsonValue;

/// Adds the assets' part to a state dump: `sounds`, what every busy channel plays (its file, its
/// volume, a track's that of its ramp, and its place between the speakers).
void DumpAssets(const Game& g, JsonValue& s);
