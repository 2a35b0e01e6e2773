#pragma once
// A fresh game over a headless platform in one line, for tests.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>

#include "assets/AssetsState.h"
#include "assets/Sound.h"
#include "assets/SpriteFactory.h"
#include "frame/DeviceProfile.h"
#include "frame/Frame.h"
#include "frame/Game.h"
#include "main/GameAssembly.h"
#include "objects/InstallObjects.h"
#include "platform/ExitCode.h"
#include "platform/Letterbox.h"
#include "platform/Platform.h"
#include "platform/RecordingMixer.h"
#include "traffic/AreaLoader.h"

/// The device of a --device row: model name, screen in pixels; the content size follows the game's rule.
inline DeviceInfo TestDevice(const std::string& model = "iPhone", int screenW = 1136, int screenH = 640) {
  DeviceInfo d;
  d.model = model;
  d.screenW = screenW;
  d.screenH = screenH;
  d.pixelHeight = std::max(screenW, screenH);
  DeviceProfile::ContentSizeFor(d.model, d.pixelHeight, d.contentW, d.contentH);
  const Letterbox box = Letterbox::Of(screenW, screenH, d.contentW, d.contentH);
  d.originX = box.originX;
  d.originY = box.originY;
  return d;
}

/// A temporary folder removed when the test ends.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    static int counter = 0;
    path = std::filesystem::temp_directory_path() /
           ("zibb-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(path);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

/// A copy of the built data folder in `into`: every file whose extension is one of `extensions`
/// except those named in `leaveOut` (to make a data folder with files missing or damaged).
inline void CopyData(const TempDir& into, std::initializer_list<const char*> extensions,
                     std::initializer_list<const char*> leaveOut = {}) {
  for (const auto& e : std::filesystem::directory_iterator(ZIBB_DATA_DIR)) {
    const std::string name = e.path().filename().string(), ext = e.path().extension().string();
    const bool wanted = std::find(extensions.begin(), extensions.end(), ext) != extensions.end();
    const bool left = std::find(leaveOut.begin(), leaveOut.end(), name) != leaveOut.end();
    if (wanted && !left) std::filesystem::copy_file(e.path(), into.path / name);
  }
}

/// A recording mixer for a TestGame, with the mixer kept at hand in `out`:
/// `RecordingMixer* mixer = nullptr; TestGame t{TestDevice(), 7, Recorder(mixer)};`
inline std::unique_ptr<Mixer> Recorder(RecordingMixer*& out) {
  auto m = NewRecordingMixer();
  out = m.get();
  return m;
}

/// Stand-ins for the entry points the screens fill, for the tests of the folders below them: a
/// round opens no screen, InitSolids makes no widgets and no characters, an area's start moves no
/// screen, the drag hint is nobody's and a round ends without a results screen. A fixture that
/// installs the screens replaces them.
inline void InstallNoScreens(Game& g) {
  EntryPoints& e = g.entries;
  e.openRoundScreen = [] {};
  e.newCharacters = [] {};
  e.leaveSelect = [] {};
  e.raiseBridge = [] {};
  e.showDragHint = [](bool) {};
  e.newPlayWidgets = [] {};
  e.openResults = [] {};
}

/// The road of an area with nothing of the screens around it: the sprite sheets (if not yet
/// open), the music and the ambience as the splash's touch starts them, the playing field, then
/// the area.
inline void StartRoad(Game& g, int area) {
  if (!Assets(g).sprites.IsOpen()) {
    std::string error;
    if (!OpenSpriteFactories(g, error)) throw std::runtime_error(error);
  }
  PlayTrack1(g);
  PlayTrack2(g);
  InitSolids(g);
  LoadLevel(g, area);
}

/// A headless platform and a game on it, assembled as the program assembles it from the parts
/// asked for (by default the layers and the objects alone). Missing art throws DataError, naming
/// the file, which fails the test.
struct TestGame {
  TempDir saves;
  std::unique_ptr<Platform> platform;
  std::unique_ptr<Game> game;
  explicit TestGame(const DeviceInfo& device = TestDevice(), uint64_t seed = 1, std::unique_ptr<Mixer> mixer = nullptr,
                    const GameAssembly& parts = {}) {
    platform = Platform::Headless(device, saves.path.string(), ZIBB_DATA_DIR, std::move(mixer));
    game = std::make_unique<Game>(*platform, seed);
    InstallNoScreens(*game);
    std::string error;
    if (!AssembleGame(*game, parts, error)) throw DataError(error);
  }
  Game& g() { return *game; }
  /// Runs frames the way the main loop does (without touches): frame, physics step, collisions,
  /// animations, clocks, mixer, collection.
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) {
      platform->RunFrame([this] { Frame(*game); }, [this](const CollisionEvent& c) { OnCollision(*game, c); });
    }
  }
};
