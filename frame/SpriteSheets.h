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
