#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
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
#include "frame/ScreenFlow.h"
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

  // Single instances, absent until made; cleared when they are finalized.
  Actor* shop = nullptr;
  Actor* progress = nullptr;
  Actor* coinAmount = nullptr;
  Actor* mm = nullptr;
  Actor* levelSelect = nullptr;
  Actor* nextDeposit = nullptr;
  Actor* goBackToLevelSelect = nullptr;
  Actor* tutorial = nullptr;
  Actor* bridge = nullptr;
  Actor* zibb = nullptr;
  Actor* boss = nullptr;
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

  /// The splash's two hands while they exist: each slides from x0 to x1 in the first 0.4 s.
  struct Hand {
    DisplayObject* sprite = nullptr;
    double x0 = 0, x1 = 0;
  };
  std::vector<Hand> splashHands;

  bool solidsInitialized = false;

  // progression/: the save record as it stands, and as it was when loaded at start-up; the
  // results screen the frame loop opens and the widgets InitSolids makes (InstallProgression sets
  // them).
  SaveData saveData;
  SaveData saveDataLoaded;
  std::unique_ptr<ResultsMaker> resultsMaker;
  std::unique_ptr<WidgetsMaker> widgetsMaker;

  // screens/: the round's screens that the frame loop and the area loader open (InstallScreens
  // sets it), the splash's pictures while it is up, and the hands' sheet it opens for itself.
  std::unique_ptr<ScreenFlow> screenFlow;
  Group* splashGroup = nullptr;
  DisplayObject* zibbPic = nullptr;
  std::unique_ptr<SpriteSheet> handsSheet;
};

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
