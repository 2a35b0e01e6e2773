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

/// What a run keeps: the game, the program's own player and the handlers that reach them.
struct GameRun {
  GameRun(App& a, const Options& o, uint64_t seed) : app(a), options(o), game(a.platform(), seed) {}
  App& app;
  Options options;
  Game game;
  std::unique_ptr<Autoplay> player;
  GameWatcher watcher;
  App::Handlers handlers;
};

std::shared_ptr<GameRun> StartGame(App& app, const Options& options, const std::vector<int>& trayProps,
                                   const GameWatcher& watcher, int& code) {
  std::string error;
  const uint64_t seed = options.seed ? *options.seed
                                     : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  auto run = std::make_shared<GameRun>(app, options, seed);
  Game& game = run->game;
  // The modules load first: the sprite factories as soon as the profile has picked the
  // resolution (without the art there is nothing to show, so a missing sheet ends the program
  // here, naming the file), then every sound; then the game starts up.
  if (!OpenSpriteFactories(game, error)) {
    ErrorLine("zibb: " + error);
    code = Code(ExitCode::MissingData);
    return nullptr;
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
      code = Code(ExitCode::BadOption);
      return nullptr;
    }
  } else {
    // The game opens on the splash; everything after it is reached by touch.
    LoadSplash(game);
    if (options.area > 0) StartAreaShortcut(game, options.area);
  }

  // The program's own player sees what is drawn and touches where a finger would.
  if (options.autoplay) run->player = std::make_unique<Autoplay>(app.platform().display, seed, options.untilLevel);
  run->watcher = watcher;

  App::Handlers& handlers = run->handlers;
  GameRun* r = run.get();
  handlers.touch = [r](const TouchEvent& ev) { Touch(r->game, ev); };
  handlers.frame = [r] { Frame(r->game); };
  handlers.collision = [r](const CollisionEvent& ev) { OnCollision(r->game, ev); };
  if (r->player || r->watcher) {
    handlers.input = [r](int64_t frame, std::vector<ScriptedTouch>& touches) {
      if (r->watcher) r->watcher(r->game, r->player.get());
      if (!r->player) return;
      r->player->Poll(frame, touches);
      if (r->player->Finished()) r->app.Stop();
    };
  }
  return run;
}

const App::Handlers& HandlersOf(const GameRun& run) { return run.handlers; }
const Game& GameOf(const GameRun& run) { return run.game; }

int FinishGame(GameRun& run, int code) {
  std::string error;
  const Options& options = run.options;
  if (run.player && run.player->Stuck()) {
    ErrorLine("zibb: the autoplay player is stuck at " + run.player->StuckOn());
    code = Code(ExitCode::PlayerStuck);
  }

  if (!options.screenshot.empty() && !run.app.Screenshot(options.screenshot, error)) {
    ErrorLine("zibb: " + error);
    code = Code(ExitCode::OutputFailed);
  }
  if (!options.dumpState.empty()) {
    std::ofstream out(options.dumpState, std::ios::binary | std::ios::trunc);
    out << DumpGame(run.game).Dump(2) << "\n";
    if (!out) {
      ErrorLine("zibb: cannot write " + options.dumpState);
      code = Code(ExitCode::OutputFailed);
    }
  }
  return code;
}

int RunGame(App& app, const Options& options, const std::vector<int>& trayProps, const GameWatcher& watcher) {
  int code = Code(ExitCode::Ok);
  const std::shared_ptr<GameRun> run = StartGame(app, options, trayProps, watcher, code);
  if (!run) return code;
  return FinishGame(*run, app.Run(run->handlers));
}
