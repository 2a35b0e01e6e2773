#pragma once
#include <map>
#include <memory>
#include <string>

#include "assets/SoundBank.h"
#include "assets/SpriteSheets.h"
#include "frame/FolderState.h"
#include "frame/Game.h"
#include "platform/Texture.h"

/// What the assets keep of the game: the sounds and the sprite sheets loaded at start-up, and the
/// full-screen pictures loaded on demand.
struct AssetsState {
  static constexpr StateSlot slot = StateSlot::assets;
  SoundBank sound;
  SpriteSheets sprites;
  /// Full-screen pictures (area backgrounds) by file name, each loaded once and kept while a
  /// screen shows it.
  std::map<std::string, std::unique_ptr<Texture>> textures;
};

/// The assets' state of a game, made with the first use.
inline AssetsState& Assets(Game& g) { return g.states.Get<AssetsState>(); }
inline const AssetsState& Assets(const Game& g) { return g.states.Get<AssetsState>(); }
