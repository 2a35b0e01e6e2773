#include "main/Program.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>

#include "assets/Gallery.h"
#include "frame/Constants.h"
#include "frame/DeviceProfile.h"
#include "frame/Frame.h"
#include "frame/Game.h"
#include "frame/StateDump.h"
#include "main/Autoplay.h"
#include "main/GameAssembly.h"
#include "objects/ObjectsDump.h"
#include "objects/ObjectsTuning.h"
#include "platform/App.h"
#include "platform/ExitCode.h"
#include "platform/FileAccess.h"
#include "platform/Log.h"
#include "platform/Options.h"
#include "progression/ProgressionDump.h"
#include "screens/PauseNotice.h"
#include "screens/ScreensDump.h"
#include "traffic/TrafficDump.h"

// The command line states the game's ranges without seeing the catalogue; they must agree.
static_assert(OptionAreas == NumAreas, "--area takes the areas of the catalogue");
static_assert(OptionItems == NumItems, "--props takes the item ids of the catalogue");
static_assert(OptionTray == TraySize, "--props fills the tray at most");
static_assert(OptionLevels == MaxLevel, "--until-level takes the character levels");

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
  GameAssembly parts = GameAssembly::Whole();
  parts.trayProps = trayProps;
  parts.area = options.area;
  parts.splash = options.gallery.empty();  // the gallery shows instead of the game
  if (!AssembleGame(game, parts, error)) {
    ErrorLine("zibb: " + error);
    return Code(ExitCode::MissingData);
  }
  if (!options.gallery.empty() && !ShowGallery(game, options.gallery, options.galleryPage, error)) {
    ErrorLine("zibb: " + error);
    return Code(ExitCode::BadOption);
  }

  // The program's own player sees what is drawn and touches where a finger would.
  std::unique_ptr<Autoplay> player;
  if (options.autoplay) player = std::make_unique<Autoplay>(app.platform().display, seed, options.untilLevel);

  App::Handlers handlers;
  handlers.touch = [&](const TouchEvent& ev) { Touch(game, ev); };
  handlers.frame = [&] { Frame(game); };
  handlers.collision = [&](const CollisionEvent& ev) { OnCollision(game, ev); };
  handlers.pause = [&](bool paused) { ShowPauseNotice(game, paused); };
  if (player || watcher) {
    handlers.input = [&](int64_t frame, std::vector<ScriptedTouch>& touches) {
      if (watcher) watcher(game, player.get());
      if (!player) return;
      player->Poll(frame, touches);
      if (player->Finished()) app.Stop();
    };
  }
  int code = app.Run(handlers);
  // Play went on, but what was played is not in the save file (the console said why at the time).
  if (code == Code(ExitCode::Ok) && (game.savesFailing || game.savesBlocked)) code = Code(ExitCode::ProgressUnsaved);
  if (player && player->Stuck()) {
    ErrorLine("zibb: the autoplay player is stuck at " + player->StuckOn());
    code = Code(ExitCode::PlayerStuck);
  }

  if (!options.screenshot.empty() && !app.Screenshot(options.screenshot, error)) {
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
