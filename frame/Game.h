#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/Actor.h"
#include "frame/ActorHandle.h"
#include "frame/CaptionMaker.h"
#include "frame/Constants.h"
#include "frame/DeviceProfile.h"
#include "frame/ExplosionMaker.h"
#include "frame/ResultsMaker.h"
#include "frame/Rng.h"
#include "frame/SaveData.h"
#include "frame/RoundScreen.h"
#include "frame/CharactersMaker.h"
#include "frame/AreaEntrance.h"
#include "frame/TutorialHint.h"
#include "frame/FolderState.h"
#include "frame/SoundBank.h"
#include "frame/SpriteSheets.h"
#include "frame/TrayShortcut.h"
#include "frame/WidgetsMaker.h"
#include "platform/Texture.h"

class Display;
class DisplayObject;
class DocumentsFolder;
class Group;
class Mixer;
class PhysicsWorld;
class WallClock;
class Car;
class Prop;
struct Platform;
struct ProgressionState;
struct ScreensState;

/// A floating caption waiting to be shown: a frame of the caption set at a content position.
struct FlashEntry {
  int id = 0;
  double x = 0, y = 0;
};

/// The whole state of one game: everything the game's globals hold, with the platform it runs
/// on. A test makes a fresh one in one line over a headless platform.
struct Game {
  Game(Platform& platform, uint64_t seed);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The platform underneath.
  Platform& platform;
  Display& display;
  PhysicsWorld& physics;
  Mixer& mixer;
  WallClock& clock;
  DocumentsFolder& docs;
  std::string dataDir;

  // The device profile and the constants that depend on it.
  DeviceProfile profile;
  Catalogue catalogue;

  Rng rng;

  // The frame loop's state.
  double gtime = 0;  ///< seconds; always ClockAt(frames), set at the start of every frame
  std::vector<std::unique_ptr<Actor>> actors;  ///< live actors in registration (and tick) order
  uint64_t actorsRegistered = 0;               ///< the serial number of the newest actor
  std::vector<Actor*> actorsDead;              ///< retired since the last frame started
  std::vector<Car*> cars;
  std::vector<Prop*> props;  ///< the round's props, in order of purchase
  std::vector<FlashEntry> flashQueue;
  double nextFlashQueue = 0;
  int CurrentLevel = 0;
  bool spawningCars = true;
  bool dropped = false;
  bool showResults = false;
  double nextStopSpawningCars = 0;
  double nextResults = 0;
  int64_t frames = 0;  ///< frames run so far: the game clock in whole frames

  // What only the show reads (the shake, Zibb's reactions); no rule of the game depends on it.
  bool calm = false;      ///< --calm: heavy landings do not shake the screen
  int roundHits = 0;      ///< times the round's objects have hit a car since the drop
  double lastImpact = 0;  ///< gtime of the round's latest landing or explosion
  int64_t coinsInFlight = 0;  ///< coins paid but still flying to the counter, which holds them back

  // The six layers, bottom to top.
  Group* layerBG = nullptr;
  Group* layerSkids = nullptr;
  Group* layerGround = nullptr;
  Group* layerCars = nullptr;
  Group* layerTop = nullptr;
  Group* layerUI = nullptr;

  DisplayObject* bg = nullptr;
  /// Full-screen pictures (area backgrounds) by file name, loaded once and kept for good.
  std::map<std::string, std::unique_ptr<Texture>> textures;

  // What the assets folder loads at start-up: the sounds and the sprite sheets.
  SoundBank sound;
  SpriteSheets sprites;

  // objects/: what the frame loop and the cars call in the objects folder (InstallObjects sets
  // them), and the development shortcut that fills the tray at every round start.
  std::unique_ptr<CaptionMaker> captionMaker;
  std::unique_ptr<ExplosionMaker> explosionMaker;
  std::unique_ptr<TrayShortcut> trayShortcut;  ///< set by --props; none in normal play

  bool solidsInitialized = false;

  // progression/: the save record as it stands, and as it was when loaded at start-up, and what
  // the rules keep beside it (ProgressionState).
  SaveData saveData;
  SaveData saveDataLoaded;
  /// The last save could not be written: the progress since the last good save is in memory only
  /// (the player is told on screen until a save succeeds again).
  bool savesFailing = false;
  /// In the browser: the page could not write the saved record back to the browser's storage
  /// (its IndexedDB) lately, so the progress would be lost with the page. Set and cleared by the
  /// page's write-backs (StoreResult); the player sees the same notice as for a failed save.
  bool storeFailing = false;
  /// The save file found at start-up could be neither used nor kept aside: nothing is saved over
  /// it for the rest of the run.
  bool savesBlocked = false;

  FolderState<ProgressionState> progression;

  // screens/: the seams the frame loop, the area loader and the objects call in the screens
  // (InstallScreens sets them; the game cannot go on without them, see Need), and what the screens
  // keep themselves (ScreensState).
  std::unique_ptr<ResultsMaker> resultsMaker;
  std::unique_ptr<WidgetsMaker> widgetsMaker;
  std::unique_ptr<RoundScreen> roundScreen;
  std::unique_ptr<CharactersMaker> charactersMaker;
  std::unique_ptr<AreaEntrance> areaEntrance;
  std::unique_ptr<TutorialHint> tutorialHint;
  FolderState<ScreensState> screens;
};

/// The first actor of class T in the registry that has not been retired, or null: how the dumps
/// and the actors made on demand (a shake, a flight of coins) find one another.
template <class T>
T* FirstLive(const Game& g) {
  for (const auto& a : g.actors) {
    if (auto* t = dynamic_cast<T*>(a.get()); t && !t->killed) return t;
  }
  return nullptr;
}

/// A seam the game cannot go on without: the one installed, or a logic error that names it (a
/// game assembled without the folder that fills it is a programming error, never skipped).
template <class T>
T& Need(const std::unique_ptr<T>& seam, const char* what) {
  if (!seam) throw std::logic_error(std::string("the game is assembled without ") + what);
  return *seam;
}

/// The game clock after `frame` frames. gtime is derived from the whole count, never summed up,
/// so a frame has the same time however the game got there.
inline double ClockAt(int64_t frame) { return static_cast<double>(frame) / FramesPerSecond; }

/// A stamp `seconds` after `from` (a clock time, usually gtime) for the rule "runs when the stamp
/// is strictly earlier than gtime". A sum that falls on a frame's time, up to rounding noise, is
/// that frame's gtime exactly, so the work runs in the frame after it whatever frame the stamp was
/// set in; any other sum is returned as it is. Every fixed period and delay is stamped with it.
double TimeAfter(double from, double seconds);

/// Appends a new actor to the registry and returns it. Every constructor of a game class calls it
/// first. The actor is ticked from the frame of its creation on. The class's own C++ constructor
/// runs before the actor is appended, so it only stores its arguments: child actors (rows, items,
/// buttons) are made after NewActor returns, and so come after their parent in tick order.
template <class T, class... Args>
T* NewActor(Game& g, Args&&... args) {
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = owned.get();
  raw->serial = ++g.actorsRegistered;
  g.actors.push_back(std::move(owned));
  return raw;
}

/// Retires an actor: marks it and queues it for finalizing at the start of the next frame. It
/// stays in the list (and is still ticked this frame if the loop has not reached it). Retiring an
/// actor again before it is finalized does nothing. The pointer must be to an actor still in the
/// registry (see ActorHandle); null does nothing.
void KillActor(Game& g, Actor* a);
/// Retires the actor of a handle; once that actor has been finalized, does nothing.
template <class T>
void KillActor(Game& g, const ActorHandle<T>& a) {
  KillActor(g, a.Get(g));
}
