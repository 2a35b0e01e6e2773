#pragma once

struct Game;
class JsonValue;

/// Adds the traffic's part to a state dump: `cars` (position, rotation, health, craze, speed and
/// the car's states) and `lanes` (the spawn points of the area being played).
void DumpTraffic(const Game& g, JsonValue& s);
