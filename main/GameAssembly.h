#pragma once
#include <string>
#include <vector>

struct Game;

/// The parts a game is assembled from, in the one order the program assembles them: the sprite
/// factories (as soon as the profile has picked the resolution), the sounds, the layers, the save
/// record (after the layers, before anything is shown), the economy, the objects, the screens,
/// the tray shortcut, and what the game opens on. The program asks for every part; a test asks
/// for the parts its folder needs, and so assembles the game the same way.
struct GameAssembly {
  bool art = false;          ///< the sprite sheets; a missing or damaged one fails the assembly
  bool sounds = false;
  bool saveRecord = false;   ///< loads the save file (or starts a new record and saves it)
  bool playWidgets = false;  ///< the results screen, the coin counter and the progress meter
  bool screens = false;      ///< every screen and the characters, the play widgets among them
  std::vector<int> trayProps = {};  ///< --props: the tray filled with these at every round start
  bool splash = false;       ///< opens on the splash
  int area = 0;              ///< --area: then straight into this area, as the splash's touch and the start button do

  /// Everything, as the program plays.
  static GameAssembly Whole();
};

/// Assembles the game from its parts; the layers and the objects are always there. On failure
/// (the art is missing) gives false with a one-line message naming the file.
bool AssembleGame(Game& g, const GameAssembly& parts, std::string& error);
