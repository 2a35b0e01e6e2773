#pragma once

struct Game;
class JsonValue;

/// The economy's part of the state dump: the save record as loaded and as it stands, the results
/// screen's rows and total while it is up, the free gift's countdown or button, and the meter.
void DumpProgression(const Game& g, JsonValue& s);
