#pragma once
#include <memory>
#include <string>

#include "platform/Sprite.h"
#include "platform/SpriteSheet.h"

struct Game;

/// The seven sheets the game's sprite factories draw from, opened once at start-up for the
/// device's resolution and kept until the program ends.
struct SpriteFactory {
  std::unique_ptr<SpriteSheet> sf_solids, sf_alphas, sf_text, sf_select, sf_props, sf_buttons, sf_narrative;
  bool IsOpen() const { return sf_solids != nullptr; }
};

/// Opens the seven sheets ("solids", "alphas", "text", "select", "props", "buttons", "narrative",
/// each followed by the profile's `hdStr`) from the game's data folder. On failure returns false
/// and puts one line naming the missing or damaged file into error.
bool OpenSpriteFactories(Game& g, std::string& error);

/// Each factory makes a new, independent sprite of a set of its sheet, on top of the stage at 0, 0,
/// showing the frame given and not playing; the caller inserts it where it belongs.
Sprite* CreateSolid(Game& g, int frame, const std::string& set = "_Solids");
Sprite* CreateText(Game& g, int frame, const std::string& set = "_Text");
Sprite* CreateSelect(Game& g, int frame, const std::string& set);
Sprite* CreateNarrative(Game& g, const std::string& set, int frame = 1);
Sprite* CreateProp(Game& g, const std::string& set);
Sprite* CreateButtonSprite(Game& g, const std::string& set);
Sprite* CreateAlpha(Game& g, const std::string& set);
/// A sprite of any opened sheet (the splash opens the hands sheet itself).
Sprite* CreateSprite(Game& g, const SpriteSheet& sheet, const std::string& set, int frame = 1);
