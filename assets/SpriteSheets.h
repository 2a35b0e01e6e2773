#pragma once
#include <memory>

#include "platform/SpriteSheet.h"

/// The seven sheets the game's sprite factories draw from, opened once at start-up for the
/// device's resolution and kept until the program ends. The game holds them; assets/SpriteFactory
/// opens them and makes sprites of them.
struct SpriteSheets {
  std::unique_ptr<SpriteSheet> sf_solids, sf_alphas, sf_text, sf_select, sf_props, sf_buttons, sf_narrative;
  bool IsOpen() const { return sf_solids != nullptr; }
};

/// One sprite sheet of the game's data: its name (the file name before the profile's suffix) and
/// where the game keeps it open, or null for the hands sheet, which the splash opens itself.
struct SheetEntry {
  const char* name;
  std::unique_ptr<SpriteSheet> SpriteSheets::*slot;
};
/// Every sprite sheet, in the order the factories open them, the hands sheet last.
inline constexpr SheetEntry SpriteSheetList[] = {
    {"solids", &SpriteSheets::sf_solids}, {"alphas", &SpriteSheets::sf_alphas},
    {"text", &SpriteSheets::sf_text},     {"select", &SpriteSheets::sf_select},
    {"props", &SpriteSheets::sf_props},   {"buttons", &SpriteSheets::sf_buttons},
    {"narrative", &SpriteSheets::sf_narrative}, {"hands", nullptr},
};
