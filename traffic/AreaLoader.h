#pragma once
#include <string>
#include <vector>

struct Game;

/// One lane's spawn point in base units of the 480 × 320 layout.
struct LaneDef {
  double x = 0, y = 0;   ///< −100 lies left of the screen, 560 right of it
  double heading = 0;    ///< 0 drives to the right, 180 to the left
  double laneFactor = 1;
};

/// The road of one area: its layout (background and lanes) and its speed bonus.
struct AreaDef {
  int layout = 0;
  double speedBonus = 0;
  std::vector<LaneDef> lanes;  ///< in the order the spawn points are made
};

/// The road of area 1 to 5.
const AreaDef& AreaLanes(int area);

/// The file name of a layout's background for this device: "level", the layout, the capped suffix.
std::string LevelBackgroundName(const Game& g, int layout);

/// Starts an area: its background, its spawn points, a reset of the field (which opens the next
/// story dialog or the shop), and the bridge. Areas outside 1 to 5 are ignored.
void LoadLevel(Game& g, int area);
