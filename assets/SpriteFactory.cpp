/*
 * Opens the sprite sheets for the device's resolution into the assets' state, then makes sprites
 * from them on the stage. The sheet-specific makers need their sheet open first and throw
 * DataError otherwise; they all end in CreateSprite, which also takes a sheet from elsewhere, as
 * the gallery does.
 */
#include "assets/SpriteFactory.h"

#include "assets/AssetsState.h"
#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/ExitCode.h"

bool OpenSpriteFactories(Game& g, std::string& error) {
  const std::string& suffix = g.profile.hdStr;
  SpriteSheets& f = Assets(g).sprites;
  for (const SheetEntry& e : SpriteSheetList) {
    // An entry without a slot is skipped here, though the gallery still lists it.
    if (!e.slot) continue;
    std::unique_ptr<SpriteSheet>& slot = f.*e.slot;
    slot = SpriteSheet::Open(g.dataDir, e.name + suffix, error);
    if (!slot) {
      // All or nothing: one failure also closes the sheets already opened, and `error` is left for
      // the caller.
      f = SpriteSheets{};
      return false;
    }
  }
  return true;
}

Sprite* CreateSprite(Game& g, const SpriteSheet& sheet, const std::string& set, int frame) {
  const SpriteSet* s = sheet.FindSet(set);
  if (!s) {
    // The game only asks for sets its sheets have; a missing one means the data do not belong to
    // this build, and a blank sprite would hide that.
    throw DataError("sprite sheet " + sheet.Name() + " has no set " + set);
  }
  // The stage takes ownership, so the returned pointer must not be deleted; a caller may move the
  // sprite into a group with Insert.
  Sprite* sprite = g.display.Stage().Add(std::make_unique<Sprite>(sheet, *s));
  sprite->SetFrame(frame);
  return sprite;
}

namespace {
// Takes the unique_ptr itself so that null is caught before it is dereferenced; `name` serves only
// the message.
const SpriteSheet& Sheet(const std::unique_ptr<SpriteSheet>& sheet, const char* name) {
  if (!sheet) {
    throw DataError(std::string("sprite sheet ") + name + " is not open");
  }
  return *sheet;
}
}  // namespace

Sprite* CreateSolid(Game& g, int frame, const std::string& set) {
  return CreateSprite(g, Sheet(Assets(g).sprites.sf_solids, "solids"), set, frame);
}
Sprite* CreateText(Game& g, int frame, const std::string& set) {
  return CreateSprite(g, Sheet(Assets(g).sprites.sf_text, "text"), set, frame);
}
Sprite* CreateSelect(Game& g, int frame, const std::string& set) {
  return CreateSprite(g, Sheet(Assets(g).sprites.sf_select, "select"), set, frame);
}
Sprite* CreateNarrative(Game& g, const std::string& set, int frame) {
  return CreateSprite(g, Sheet(Assets(g).sprites.sf_narrative, "narrative"), set, frame);
}
Sprite* CreateProp(Game& g, const std::string& set) {
  return CreateSprite(g, Sheet(Assets(g).sprites.sf_props, "props"), set, 1);
}
Sprite* CreateButtonSprite(Game& g, const std::string& set) {
  return CreateSprite(g, Sheet(Assets(g).sprites.sf_buttons, "buttons"), set, 1);
}
Sprite* CreateAlpha(Game& g, const std::string& set) {
  return CreateSprite(g, Sheet(Assets(g).sprites.sf_alphas, "alphas"), set, 1);
}
