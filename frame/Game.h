#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/Actor.h"
#include "frame/ActorHandle.h"
#include "frame/AudioRamps.h"
#include "frame/Constants.h"
#include "frame/DeviceProfile.h"
#include "frame/EntryPoints.h"
#include "frame/FolderState.h"
#include "frame/Rng.h"

class Display;
class DisplayObject;
class DocumentsFolder;
class Group;
class Mixer;
class PhysicsWorld;
class TouchDelivery;
class WallClock;
struct Platform;

/// The whole state of one game: the frame loop's own state, the platform it runs on, and each
/// upper folder's state held unseen (`states`, reached by that folder's accessor: Assets(g),
/// Traffic(g), Objects(g), Progression(g), Screens(g)). A test makes a fresh one in one line over
/// a headless platform.
struct Game {
  Game(Platform& platform, uint64_t seed);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The platform underneath.
  Platform& platform;
  Display& display;
  TouchDelivery& touches;  ///< who holds a finger, for the objects that are dragged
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
  int CurrentLevel = 0;
  bool spawningCars = true;
  bool dropped = false;
  bool showResults = false;
  double nextStopSpawningCars = 0;
  double nextResults = 0;
  int64_t frames = 0;  ///< frames run so far: the game clock in whole frames
  int64_t roundsPlayed = 0;  ///< repair bills opened since the program started

  AudioRamps audio;  ///< the tracks' volumes, ramped every frame

  // The six layers, bottom to top.
  Group* layerBG = nullptr;
  Group* layerSkids = nullptr;
  Group* layerGround = nullptr;
  Group* layerCars = nullptr;
  Group* layerTop = nullptr;
  Group* layerUI = nullptr;

  /// What the frame loop and the lower folders call in the folders above them.
  EntryPoints entries;

  bool solidsInitialized = false;

  /// The upper folders' own states; they go after the actors, top folder first.
  FolderStates states;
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
