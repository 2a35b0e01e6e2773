#pragma once
#include <memory>
#include <string>

#include "assets/SpriteSheets.h"
#include "platform/Sprite.h"

struct Game;

/// Opens the seven sheets of SpriteSheetList that have a slot (each name followed by the profile's
/// `hdStr`) from the game's data folder. On failure returns false
/// and puts one line naming the missing or damaged file into error.
bool OpenSpriteFactories(Game& g, std::string& error);

/// Each factory makes a new, independent sprite of a set of its sheet, on top of the stage at 0, 0,
/// showing the frame given and not playing; the caller inserts it where it belongs. A set the
/// sheet does not have, or a sheet that is not open, throws DataError: the data do not belong
/// to this build.
Sprite* CreateSolid(Game& g, int frame, const std::string& set = "_Solids");
Sprite* CreateText(Game& g, int frame, const std::string& set = "_Text");
Sprite* CreateSelect(Game& g, int frame, const std::string& set);
Sprite* CreateNarrative(Game& g, const std::string& set, int frame = 1);
Sprite* CreateProp(Game& g, const std::string& set);
Sprite* CreateButtonSprite(Game& g, const std::string& set);
Sprite* CreateAlpha(Game& g, const std::string& set);
/// A sprite of any opened sheet (the splash opens the hands sheet itself).
Sprite* CreateSprite(Game& g, const SpriteSheet& sheet, const std::string& set, int frame = 1);
