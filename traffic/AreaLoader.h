#pragma once
#include <string>

struct Game;

/// The file name of a layout's background for this device: "level", the layout, the capped suffix.
std::string LevelBackgroundName(const Game& g, int layout);

/// Starts an area: its background, its spawn points, a reset of the field (which opens the next
/// story dialog or the shop), and the bridge. Areas outside 1 to 5 are ignored.
void LoadLevel(Game& g, int area);
