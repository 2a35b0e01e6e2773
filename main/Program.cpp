#include "main/Program.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "assets/Gallery.h"
#include "assets/Sound.h"
#include "assets/SpriteFactory.h"
#include "frame/DeviceProfile.h"
#include "frame/Frame.h"
#include "frame/Game.h"
#include "frame/StateDump.h"
#include "main/Autoplay.h"
#include "objects/InstallObjects.h"
#include "objects/ObjectsDump.h"
#include "platform/App.h"
#include "platform/ExitCode.h"
#include "platform/Log.h"
#include "platform/Options.h"
#include "progression/InstallProgression.h"
#include "progression/ProgressionDump.h"
#include "progression/SaveFile.h"
#include "screens/InstallScreens.h"
#include "screens/ScreensDump.h"
#include "screens/Splash.h"
#include "traffic/AreaLoader.h"
#include "traffic/TrafficDump.h"

namespace {
int Code(ExitCode c) { return static_cast<int>(c); }
}  // namespace

DeviceInfo DeviceOf(const Options& options) {
  const DeviceModel* model = FindDeviceModel(options.device);
  DeviceInfo device;
  device.model = model->model;
  device.screenW = model->screenW;
  device.screenH = model->screenH;
  device.pixelHeight = std::max(model->screenW, model->screenH);
  DeviceProfile::ContentSizeFor(device.model, device.pixelHeight, device.contentW, device.contentH);
  return device;
}

JsonValue DumpGame(const Game& g) {
  JsonValue s = DumpState(g);
  // Each folder writes its own part into a fresh object; no part may take another's name, or
  // what the first wrote would silently be lost from the dump.
  for (void (*part)(const Game&, JsonValue&) : {DumpTraffic, DumpObjects, DumpProgression, DumpScreens}) {
    JsonValue piece = JsonValue::Object();
    part(g, piece);
    for (const auto& [key, value] : piece.Items()) {
      if (s.Has(key)) throw std::logic_error("state dump: two parts write " + key);
      s.Set(key, value);
    }
  }
  return s;
}

int RunGame(App& app, const Options& options, const std::vector<int>& trayProps, const GameWatcher& watcher) {
  std::string error;
  const uint64_t seed = options.seed ? *options.seed
                                     : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  Game game(app.platform(), seed);
  game.calm = options.calm;
  // The modules load first: the sprite factories as soon as the profile has picked the
  // resolution (without the art there is nothing to show, so a missing sheet ends the program
  // here, naming the file), then every sound; then the game starts up.
  if (!OpenSpriteFactories(game, error)) {
    ErrorLine("zibb: " + error);
    return Code(ExitCode::MissingData);
  }
  LoadSounds(game);
  StartUp(game);
  // The save record is loaded after the layers and before anything is shown.
  LoadSaveData(game);
  InstallProgression(game);
  InstallObjects(game);
  InstallScreens(game);
  if (!trayProps.empty()) InstallPropShortcut(game, trayProps);
  if (!options.gallery.empty()) {
    if (!ShowGallery(game, options.gallery, options.galleryPage, error)) {
      ErrorLine("zibb: " + error);
      return Code(ExitCode::BadOption);
    }
  } else {
    // The game opens on the splash; everything after it is reached by touch.
    LoadSplash(game);
    if (options.area > 0) StartAreaShortcut(game, options.area);
  }

  // The program's own player sees what is drawn and touches where a finger would.
  std::unique_ptr<Autoplay> player;
  if (options.autoplay) player = std::make_unique<Autoplay>(app.platform().display, seed, options.untilLevel);

  App::Handlers handlers;
  handlers.touch = [&](const TouchEvent& ev) { Touch(game, ev); };
  handlers.frame = [&] { Frame(game); };
  handlers.collision = [&](const CollisionEvent& ev) { OnCollision(game, ev); };
  if (player || watcher) {
    handlers.input = [&](int64_t frame, std::vector<ScriptedTouch>& touches) {
      if (watcher) watcher(game, player.get());
      if (!player) return;
      player->Poll(frame, touches);
      if (player->Finished()) app.Stop();
    };
  }
  int code = app.Run(handlers);
  if (player && player->Stuck()) {
    ErrorLine("zibb: the autoplay player is stuck at " + player->StuckOn());
    code = Code(ExitCode::PlayerStuck);
  }

  if (!options.screenshot.empty() && !app.Screenshot(options.screenshot, error)) {
    ErrorLine("zibb: " + error);
    code = Code(ExitCode::OutputFailed);
  }
  if (!options.dumpState.empty()) {
    std::ofstream out(options.dumpState, std::ios::binary | std::ios::trunc);
    out << DumpGame(game).Dump(2) << "\n";
    if (!out) {
      ErrorLine("zibb: cannot write " + options.dumpState);
      code = Code(ExitCode::OutputFailed);
    }
  }
  return code;
}
