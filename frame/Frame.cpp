#include "frame/Frame.h"

#include <algorithm>
#include <cmath>

#include "frame/AudioRamps.h"
#include "frame/MathUtil.h"
#include "platform/Display.h"
#include "platform/PhysicsWorld.h"
#include "platform/TouchEvent.h"

namespace {
void FinalizeRetired(Game& g) {
  // Step 4: every live actor hears of every retired one, before any is finalized.
  for (size_t r = 0; r < g.actorsDead.size(); ++r) {
    Actor* dead = g.actorsDead[r];
    for (size_t i = 0; i < g.actors.size(); ++i) g.actors[i]->OtherKilled(dead);
  }
  // Step 5: Kill and take out of the list, including actors that a Kill retires meanwhile. The
  // memory is released after the pass, so a Kill that retires an actor already finalized in this
  // pass finds it still marked and does nothing.
  std::vector<std::unique_ptr<Actor>> finalized;
  for (size_t r = 0; r < g.actorsDead.size(); ++r) {
    Actor* dead = g.actorsDead[r];
    dead->Kill();
    auto it = std::find_if(g.actors.begin(), g.actors.end(), [&](const auto& p) { return p.get() == dead; });
    if (it != g.actors.end()) {
      finalized.push_back(std::move(*it));
      g.actors.erase(it);
    }
  }
  // Step 6.
  g.actorsDead.clear();
  finalized.clear();
}
}  // namespace

void StartUp(Game& g) {
  Group& stage = g.display.Stage();
  g.layerBG = g.display.NewGroup(&stage);
  g.layerSkids = g.display.NewGroup(&stage);
  g.layerGround = g.display.NewGroup(&stage);
  g.layerCars = g.display.NewGroup(&stage);
  g.layerTop = g.display.NewGroup(&stage);
  g.layerUI = g.display.NewGroup(&stage);
}

void Frame(Game& g) {
  // 1. The clock advances by the fixed step, whatever real time has passed. It counts whole
  // frames: ninety steps make exactly 3 s, and a stamp of TimeAfter that falls on a frame's time
  // equals that frame's gtime.
  ++g.frames;
  g.gtime = ClockAt(g.frames);
  // 2. Music and ambience ramps.
  AudioTick(g);
  // 3. The splash's hands slide in: the splash does that in its own Tick, in step 10 of this
  // same frame, before anything is drawn.
  // 4-6.
  if (!g.actorsDead.empty()) FinalizeRetired(g);
  // 7. At most one floating caption per frame, the last queued first.
  Need(g.entries.showQueuedCaption, "the floating captions")();
  // 8.
  if (g.dropped && g.nextStopSpawningCars < g.gtime) g.spawningCars = false;
  // 9.
  if (g.showResults && g.nextResults < g.gtime) {
    Need(g.entries.openResults, "the results screen")();
    g.showResults = false;
    ++g.roundsPlayed;
  }
  // 10. Actors appended while the loop runs are ticked too, after all older ones.
  for (size_t i = 0; i < g.actors.size(); ++i) g.actors[i]->Tick();
}

void TouchSomethingElse(Game& g, const TouchEvent&) {
  for (size_t i = 0; i < g.actors.size(); ++i) g.actors[i]->OnTouchSomethingElse();
}

void OnCollision(Game& g, const CollisionEvent& ev) {
  (void)g;
  auto* a1 = dynamic_cast<Actor*>(ev.actor1);
  auto* a2 = dynamic_cast<Actor*>(ev.actor2);
  if (a1) a1->OnCollision(ev.relativeSpeed, a2);
  if (a2) a2->OnCollision(ev.relativeSpeed, a1);
}

void StartRoundTimers(Game& g) {
  g.dropped = true;
  g.nextStopSpawningCars = TimeAfter(g.gtime, StopSpawningAfterDrop);
  g.showResults = true;
  g.nextResults = TimeAfter(g.nextStopSpawningCars, ResultsAfterStopSpawning);
}

void MoveStopOfSpawning(Game& g) { g.nextStopSpawningCars = TimeAfter(g.gtime, StopSpawningAfterLanding); }

void FlushLevel(Game& g) {
  g.dropped = false;
  g.spawningCars = true;
  for (size_t i = 0; i < g.actors.size(); ++i) g.actors[i]->OnResetLevel();
  Need(g.entries.clearRound, "the round's objects")();
  FadeTrafficNoises(g, false);
}

void ResetLevel(Game& g) {
  FlushLevel(g);
  FadeTrafficNoises(g, true);
  // The --props shortcut fills the tray itself: no story dialog, no shop.
  if (g.entries.fillTray) {
    g.entries.fillTray();
    return;
  }
  Need(g.entries.openRoundScreen, "the round's first screen")();
}

void InitSolids(Game& g) {
  if (g.solidsInitialized) return;
  g.solidsInitialized = true;
  Need(g.entries.newPlayWidgets, "the coin counter and the progress meter")();
  // Every length and speed is multiplied by hdmod and so is the scale, so the simulation behaves
  // the same at every content scale.
  g.physics.Start(20, 20, 5.5 * g.profile.hdmod, 0, 0);
  Need(g.entries.newCharacters, "the characters")();
}
