#include "main/GameAssembly.h"

#include "assets/Sound.h"
#include "assets/SpriteFactory.h"
#include "frame/Frame.h"
#include "frame/Game.h"
#include "objects/InstallObjects.h"
#include "progression/SaveFile.h"
#include "screens/InstallScreens.h"
#include "screens/Splash.h"
#include "traffic/AreaLoader.h"

GameAssembly GameAssembly::Whole() {
  GameAssembly a;
  a.art = a.sounds = a.saveRecord = a.playWidgets = a.screens = a.splash = true;
  return a;
}

bool AssembleGame(Game& g, const GameAssembly& parts, std::string& error) {
  // Without the art there is nothing to show, so a missing sheet ends the assembly here.
  if (parts.art && !OpenSpriteFactories(g, error)) return false;
  if (parts.sounds) LoadSounds(g);
  StartUp(g);
  if (parts.saveRecord) LoadSaveData(g);
  InstallObjects(g);
  if (parts.screens) {
    InstallScreens(g);
  } else if (parts.playWidgets) {
    InstallPlayWidgets(g);
  }
  if (!parts.trayProps.empty()) InstallPropShortcut(g, parts.trayProps);
  if (parts.splash) {
    // The game opens on the splash; everything after it is reached by touch.
    LoadSplash(g);
    if (parts.area > 0) StartAreaShortcut(g, parts.area);
  }
  return true;
}
