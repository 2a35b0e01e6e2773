#pragma once

struct Game;
class JsonValue;

/// The economy's part of the state dump: the save record as loaded and as it stands.
void DumpProgression(const Game& g, JsonValue& s);
