#include "main/Program.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>

#include "assets/AssetsDump.h"
#include "assets/Gallery.h"
#include "assets/SpriteSheets.h"
#include "frame/Constants.h"
#include "frame/DeviceProfile.h"
#include "frame/Frame.h"
#include "frame/Game.h"
#include "frame/StateDump.h"
#include "main/Autoplay.h"
#include "main/CommandLine.h"
#include "main/GameAssembly.h"
#include "objects/ObjectsDump.h"
#include "objects/ObjectsState.h"
#include "objects/ObjectsTuning.h"
#include "platform/App.h"
#include "platform/ExitCode.h"
#include "platform/FileAccess.h"
#include "platform/Log.h"
#include "platform/Texture.h"
#include "progression/ProgressionDump.h"
#include "progression/ProgressionState.h"
#include "screens/PauseNotice.h"
#include "screens/ScreensDump.h"
#include "screens/Splash.h"
#include "traffic/TrafficDump.h"

namespace {
int Code(ExitCode c) { return static_cast<int>(c); }
}  // namespace

DeviceInfo DeviceOf(const CommandLine& options) {
  const DeviceModel* model = FindDeviceModel(options.device);
  DeviceInfo device;
  device.model = model->model;
  device.screenW = model->screenW;
  device.screenH = model->screenH;
  device.pixelHeight = std::max(model->screenW, model->screenH);
  DeviceProfile::ContentSizeFor(device.model, device.pixelHeight, device.contentW, device.contentH);
  return device;
}

void DecodeArtAhead(const std::string& dataDir, const DeviceInfo& device) {
  const DeviceProfile p = DeviceProfile::From(device);
  // What the splash shows first: its pictures, the hands, the traffic and the caption.
  const SplashFiles splash = SplashFilesFor(p);
  // The menu's background follows at the first touch (on a phone the splash's own).
  for (const std::string& picture : {splash.background, splash.title, splash.zibb, "bg" + p.hdStr + ".png"})
    Texture::DecodeAhead(dataDir + "/" + picture);
  for (const std::string& sheet : {splash.handsSheet, std::string("solids") + p.hdStr, std::string("text") + p.hdStr})
    Texture::DecodeAhead(dataDir + "/" + sheet + ".png");
  // Then the pages of the other screens, each named after its sheet.
  for (const SheetEntry& e : SpriteSheetList) Texture::DecodeAhead(dataDir + "/" + e.name + p.hdStr + ".png");
}

JsonValue DumpGame(const Game& g) {
  JsonValue s = DumpState(g);
  // Each folder writes its own part into a fresh object; no part may take another's name, or
  // what the first wrote would silently be lost from the dump.
  for (void (*part)(const Game&, JsonValue&) : {DumpAssets, DumpTraffic, DumpObjects, DumpProgression, DumpScreens}) {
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
  GameRun(App& a, const CommandLine& o, uint64_t seed) : app(a), options(o), game(a.platform(), seed) {}
  App& app;
  CommandLine options;
  Game game;
  std::unique_ptr<Autoplay> player;
  GameWatcher watcher;
  App::Handlers handlers;
};

std::shared_ptr<GameRun> StartGame(App& app, const CommandLine& options, const std::vector<int>& trayProps,
                                   const GameWatcher& watcher, int& code) {
  std::string error;
  const uint64_t seed = options.seed ? *options.seed
                                     : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  auto run = std::make_shared<GameRun>(app, options, seed);
  Game& game = run->game;
  Objects(game).calm = options.calm;
  GameAssembly parts = GameAssembly::Whole();
  parts.trayProps = trayProps;
  parts.area = options.area;
  parts.splash = options.gallery.empty();  // the gallery shows instead of the game
  if (!AssembleGame(game, parts, error)) {
    ErrorLine("zibb: " + error);
    code = Code(ExitCode::MissingData);
    return nullptr;
  }
  if (!options.gallery.empty() && !ShowGallery(game, options.gallery, options.galleryPage, error)) {
    ErrorLine("zibb: " + error);
    code = Code(ExitCode::BadOption);
    return nullptr;
  }

  // The program's own player sees what is drawn and touches where a finger would.
  if (options.autoplay) run->player = std::make_unique<Autoplay>(app.platform().display, seed, options.untilLevel,
                                                                   options.autoplayPlain);
  run->watcher = watcher;

  App::Handlers& handlers = run->handlers;
  GameRun* r = run.get();
  handlers.touch = [r](const TouchEvent& ev) { TouchSomethingElse(r->game, ev); };
  handlers.frame = [r] { Frame(r->game); };
  handlers.collision = [r](const CollisionEvent& ev) { OnCollision(r->game, ev); };
  handlers.pause = [r](bool paused) { ShowPauseNotice(r->game, paused); };
  if (r->player || r->watcher) {
    handlers.input = [r](int64_t frame, std::vector<FingerTouch>& touches) {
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
Game& GameOf(GameRun& run) { return run.game; }

int FinishGame(GameRun& run, int code) {
  std::string error;
  const CommandLine& options = run.options;
  const Game& game = run.game;
  // Play went on, but what was played is not in the save file (the console said why at the time).
  if (code == Code(ExitCode::Ok) && (Progression(game).savesFailing || Progression(game).storeFailing ||
                                      Progression(game).savesBlocked)) {
    code = Code(ExitCode::ProgressUnsaved);
  }
  if (run.player && run.player->Stuck()) {
    ErrorLine("zibb: the autoplay player is stuck at " + run.player->StuckOn());
    code = Code(ExitCode::PlayerStuck);
  }

  if (!options.screenshot.empty() && !run.app.Screenshot(options.screenshot, error)) {
    ErrorLine("zibb: " + error);
    code = Code(ExitCode::OutputFailed);
  }
  if (!options.dumpState.empty()) {
    std::string why;
    if (!FileAccess::WriteWhole(options.dumpState, DumpGame(game).Dump(2) + "\n", why)) {
      ErrorLine("zibb: cannot write " + options.dumpState + ": " + why);
      code = Code(ExitCode::OutputFailed);
    }
  }
  return code;
}

int RunGame(App& app, const CommandLine& options, const std::vector<int>& trayProps, const GameWatcher& watcher) {
  int code = Code(ExitCode::Ok);
  const std::shared_ptr<GameRun> run = StartGame(app, options, trayProps, watcher, code);
  if (!run) return code;
  return FinishGame(*run, app.Run(run->handlers));
}
