// zibb: the desktop program. Wires the window or headless platform to the game.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

#include "assets/Gallery.h"
#include "assets/Sound.h"
#include "assets/SpriteFactory.h"
#include "frame/DeviceProfile.h"
#include "frame/Frame.h"
#include "frame/Game.h"
#include "frame/StateDump.h"
#include "platform/App.h"
#include "platform/JsonValue.h"
#include "platform/Log.h"
#include "platform/ExitCode.h"
#include "objects/InstallObjects.h"
#include "objects/ObjectsDump.h"
#include "progression/InstallProgression.h"
#include "progression/ProgressionDump.h"
#include "progression/SaveFile.h"
#include "screens/InstallScreens.h"
#include "screens/ScreensDump.h"
#include "screens/Splash.h"
#include "traffic/AreaLoader.h"
#include "traffic/TrafficDump.h"

namespace {
/// The whole state dump: each folder adds its own part.
JsonValue DumpGame(const Game& g) {
  JsonValue s = DumpState(g);
  DumpTraffic(g, s);
  DumpObjects(g, s);
  DumpProgression(g, s);
  DumpScreens(g, s);
  return s;
}

int Code(ExitCode c) { return static_cast<int>(c); }


/// Runs the game on the app until it ends; returns the exit code.
int RunGame(App& app, const Options& options, const std::vector<int>& trayProps) {
  std::string error;
  const uint64_t seed = options.seed ? *options.seed
                                     : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  Game game(app.platform(), seed);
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

  App::Handlers handlers;
  handlers.touch = [&](const TouchEvent& ev) { Touch(game, ev); };
  handlers.frame = [&] { Frame(game); };
  handlers.collision = [&](const CollisionEvent& ev) { OnCollision(game, ev); };
  int code = app.Run(handlers);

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
}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string error;
  if (!Options::Parse(argc, argv, options, error)) {
    ErrorLine("zibb: " + error);
    return Code(ExitCode::BadOption);
  }
  if (options.help) {
    std::fputs(Options::HelpText(), stdout);
    return Code(ExitCode::Ok);
  }
  std::vector<int> trayProps;
  if (!options.props.empty() && !ParsePropList(options.props, trayProps, error)) {
    ErrorLine("zibb: " + error);
    return Code(ExitCode::BadOption);
  }

  const DeviceModel* model = FindDeviceModel(options.device);
  DeviceInfo device;
  device.model = model->model;
  device.screenW = model->screenW;
  device.screenH = model->screenH;
  device.pixelHeight = std::max(model->screenW, model->screenH);
  DeviceProfile::ContentSizeFor(device.model, device.pixelHeight, device.contentW, device.contentH);

  int exitCode = Code(ExitCode::Ok);
  std::unique_ptr<App> app = App::Create(options, device, error, exitCode);
  if (!app) {
    ErrorLine("zibb: " + error);
    return exitCode;
  }
  try {
    return RunGame(*app, options, trayProps);
  } catch (const DataError& e) {
    // Data that do not belong to this build: name what is missing and end.
    ErrorLine(std::string("zibb: ") + e.what());
    return Code(ExitCode::MissingData);
  }
}
