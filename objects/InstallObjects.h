#pragma once
#include <string>
#include <vector>

struct Game;

/// Connects the objects to the frame loop and the cars: the floating captions the frame loop
/// starts and the fire burst of the cars' explosions. Called once when the game is set up.
void InstallObjects(Game& g);

/// The --props shortcut: from now on every round start puts these objects (item ids, in order)
/// into the tray instead of opening a story dialog or the shop.
void InstallPropShortcut(Game& g, std::vector<int> ids);

/// Reads a --props list: item names ("rock", "balloon", "tennisBalls", case ignored) or ids (1 to
/// 18), separated by commas, at most as many as the tray holds. On a bad entry returns false with
/// one line naming it in error.
bool ParsePropList(const std::string& text, std::vector<int>& ids, std::string& error);

/// The short name of an item id ("rock" for 1 ... "tennisBalls" for 18).
const char* PropName(int id);
