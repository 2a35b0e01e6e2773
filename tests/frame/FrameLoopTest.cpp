#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "objects/FlashText.h"
#include "objects/ObjectsState.h"
#include "platform/App.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/HeadlessBackend.h"
#include "platform/Image.h"
#include "platform/PhysicsWorld.h"
#include "platform/Texture.h"
#include "platform/TouchEvent.h"
#include "tests/support/TestGame.h"

namespace {
// An actor that writes what happens to it into a shared log.
struct Probe : Actor {
  std::vector<std::string>* log;
  std::string name;
  std::vector<Actor*> killOnKill;  // retired from inside Kill
  Game* g = nullptr;
  Probe(std::vector<std::string>* l, std::string n, Game* game) : log(l), name(std::move(n)), g(game) {}
  void Tick() override { log->push_back(name + ".Tick"); }
  void OtherKilled(Actor* other) override { log->push_back(name + ".OtherKilled(" + static_cast<Probe*>(other)->name + ")"); }
  void Kill() override {
    log->push_back(name + ".Kill");
    for (Actor* a : killOnKill) KillActor(*g, a);
  }
  void OnResetLevel() override { log->push_back(name + ".OnResetLevel"); }
  void OnTouchSomethingElse() override { log->push_back(name + ".OnTouchSomethingElse"); }
};

// Stands in for the screens: writes what the frame loop and the area loader ask of them.
void InstallLoggedScreens(Game& g, std::vector<std::string>& log) {
  g.entries.openRoundScreen = [&g, &log] {
    log.push_back(std::string("round screen, traffic ") + (g.audio.playingTrack2 ? "in" : "out"));
  };
  g.entries.newCharacters = [&log] { log.push_back("characters"); };
}

bool InActors(Game& g, Actor* a) {
  for (auto& p : g.actors)
    if (p.get() == a) return true;
  return false;
}
}  // namespace

TEST(FrameLoop, RetiredActorIsNotifiedThenFinalizedOnceAtTheNextFrame) {
  TestGame t;
  Game& g = t.g();
  std::vector<std::string> log;
  Probe* a = NewActor<Probe>(g, &log, "a", &g);
  Probe* b = NewActor<Probe>(g, &log, "b", &g);
  KillActor(g, a);
  KillActor(g, a);  // twice in the same frame
  EXPECT_TRUE(InActors(g, a));  // still listed until the next frame starts
  t.RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a.OtherKilled(a)", "b.OtherKilled(a)", "a.Kill", "b.Tick"}));
  EXPECT_FALSE(InActors(g, a));
  EXPECT_TRUE(InActors(g, b));
}

TEST(FrameLoop, WhatAKillRetiresIsFinalizedInTheSamePassWithoutNotice) {
  TestGame t;
  Game& g = t.g();
  std::vector<std::string> log;
  Probe* screen = NewActor<Probe>(g, &log, "screen", &g);
  Probe* row = NewActor<Probe>(g, &log, "row", &g);
  Probe* other = NewActor<Probe>(g, &log, "other", &g);
  screen->killOnKill = {row, screen, row};  // retiring itself or the row again does nothing
  KillActor(g, screen);
  t.RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"screen.OtherKilled(screen)", "row.OtherKilled(screen)",
                                           "other.OtherKilled(screen)", "screen.Kill", "row.Kill", "other.Tick"}));
  EXPECT_EQ(g.actors.size(), 1u);
  EXPECT_EQ(g.actors[0].get(), other);
}

// Whoever keeps an actor across frames keeps a handle. Retiring it through the handle after it
// was finalized does nothing and reads nothing of the freed actor (the sanitizer build checks),
// even once a new actor has been given the same address.
TEST(FrameLoop, LateOrRepeatedRetirementThroughAHandleDoesNothing) {
  struct Case {
    const char* what;
    int framesBetween;      // frames run between the first retirement and the late one
    bool newcomerInBetween;  // an actor of the same kind is made after the finalizing (outside the
                             // sanitizer it usually gets the freed actor's address)
  };
  const Case cases[] = {
      {"again in the same frame", 0, false},
      {"the frame after it was finalized", 2, false},
      {"many frames later", 10, false},
      {"after a newcomer took its place", 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame t;
    Game& g = t.g();
    std::vector<std::string> log;
    ActorHandle<Probe> held = NewActor<Probe>(g, &log, "held", &g);
    Probe* other = NewActor<Probe>(g, &log, "other", &g);
    EXPECT_EQ(held.Get(g)->name, "held");
    KillActor(g, held);
    t.RunFrames(c.framesBetween);
    Probe* newcomer = c.newcomerInBetween ? NewActor<Probe>(g, &log, "newcomer", &g) : nullptr;
    KillActor(g, held);
    if (c.framesBetween > 0) {
      EXPECT_EQ(held.Get(g), nullptr);
    }
    t.RunFrames(2);
    EXPECT_EQ(held.Get(g), nullptr);
    // The first retirement alone was carried out: once, and nobody else was retired.
    std::vector<std::string> retiring;
    for (const std::string& line : log)
      if (line.find("Kill") != std::string::npos) retiring.push_back(line);
    EXPECT_EQ(retiring, (std::vector<std::string>{"held.OtherKilled(held)", "other.OtherKilled(held)", "held.Kill"}));
    EXPECT_FALSE(other->killed);
    EXPECT_TRUE(InActors(g, other));
    if (newcomer) {
      EXPECT_FALSE(newcomer->killed);
      EXPECT_TRUE(InActors(g, newcomer));
    }
  }
  // An empty handle and a handle of an actor retired from inside a Kill of the same pass.
  TestGame t;
  Game& g = t.g();
  std::vector<std::string> log;
  KillActor(g, ActorHandle<Probe>());
  Probe* first = NewActor<Probe>(g, &log, "first", &g);
  Probe* second = NewActor<Probe>(g, &log, "second", &g);
  struct LateKiller : Probe {
    using Probe::Probe;
    ActorHandle<Probe> target;
    void Kill() override {
      Probe::Kill();
      EXPECT_EQ(target.Get(*g), nullptr);  // finalized earlier in this pass
      KillActor(*g, target);
    }
  };
  auto* killer = NewActor<LateKiller>(g, &log, "killer", &g);
  killer->target = first;
  KillActor(g, first);
  KillActor(g, killer);
  t.RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first.OtherKilled(first)", "second.OtherKilled(first)",
                                           "killer.OtherKilled(first)", "first.OtherKilled(killer)",
                                           "second.OtherKilled(killer)", "killer.OtherKilled(killer)", "first.Kill",
                                           "killer.Kill", "second.Tick"}));
  EXPECT_EQ(g.actors.size(), 1u);
  EXPECT_EQ(g.actors[0].get(), second);
}

TEST(FrameLoop, RetiredActorIsStillTickedInItsFrameIfNotYetReached) {
  TestGame t;
  Game& g = t.g();
  std::vector<std::string> log;
  struct Killer : Actor {
    Game* g;
    Actor* victim = nullptr;
    explicit Killer(Game* game) : g(game) {}
    void Tick() override {
      KillActor(*g, victim);
      victim = nullptr;  // no pointer to an actor may outlive its retirement
    }
  };
  Killer* k = NewActor<Killer>(g, &g);
  Probe* v = NewActor<Probe>(g, &log, "v", &g);
  k->victim = v;
  t.RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"v.Tick"}));
  log.clear();
  t.RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"v.OtherKilled(v)", "v.Kill"}));  // no tick after the retiring frame
}

TEST(FrameLoop, ActorMadeDuringTheTickLoopIsTickedInTheSameFrameAfterOlderOnes) {
  TestGame t;
  Game& g = t.g();
  std::vector<std::string> log;
  struct Spawner : Actor {
    Game* g;
    std::vector<std::string>* log;
    bool done = false;
    Spawner(Game* game, std::vector<std::string>* l) : g(game), log(l) {}
    void Tick() override {
      log->push_back("spawner.Tick");
      if (!done) NewActor<Probe>(*g, log, "child", g);
      done = true;
    }
  };
  NewActor<Spawner>(g, &g, &log);
  NewActor<Probe>(g, &log, "older", &g);
  t.RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"spawner.Tick", "older.Tick", "child.Tick"}));
}

TEST(FrameLoop, StepsRunInOrderWithTheClockAlreadyAdvanced) {
  TestGame t;
  Game& g = t.g();
  std::vector<std::string> log;
  struct Clocked : Actor {
    Game* g;
    std::vector<std::string>* log;
    Clocked(Game* game, std::vector<std::string>* l) : g(game), log(l) {}
    void Tick() override {
      log->push_back("tick at " + std::to_string(g->gtime) + " spawning " + (g->spawningCars ? "on" : "off"));
    }
  };
  g.entries.showQueuedCaption = [&] {
    if (g.frames == 1) log.push_back("captions");
  };
  g.entries.openResults = ([&] { log.push_back("results at " + std::to_string(g.gtime)); });
  NewActor<Clocked>(g, &g, &log);
  // Dropped at time 0: spawning stops once the clock passes 3, the results once it passes 9.
  g.dropped = true;
  g.nextStopSpawningCars = 3;
  g.showResults = true;
  g.nextResults = 9;
  t.RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"captions", "tick at 0.033333 spawning on"}));
  log.clear();
  t.RunFrames(90);  // to 3.0333: stopped exactly once past 3
  EXPECT_EQ(log.back(), "tick at 3.033333 spawning off");
  EXPECT_EQ(log[log.size() - 2], "tick at 3.000000 spawning on");
  // A landing after the stop moves the stop time on but does not start spawning again.
  g.nextStopSpawningCars = g.gtime + 2;
  t.RunFrames(1);
  EXPECT_EQ(log.back(), "tick at 3.066667 spawning off");
  log.clear();
  t.RunFrames(179);  // to 9.0333
  EXPECT_EQ(log[log.size() - 2], "results at 9.033333");
  EXPECT_FALSE(g.showResults);
  // A flush turns spawning back on; nothing else does.
  FlushLevel(g);
  EXPECT_TRUE(g.spawningCars);
  EXPECT_FALSE(g.dropped);
}

// The round timers count from the frame of the drop whatever that frame is: a stamp that falls
// on a frame's time equals that frame's clock, so no rounding makes a timer fire a frame early.
TEST(FrameLoop, RoundTimersAndCaptionsFireOnTheirFrameWhateverTheDropFrame) {
  std::vector<int> drops = {8, 17, 23, 34, 100};
  for (int d = 101; d <= 400; ++d) drops.push_back(d);
  for (bool landing : {false, true}) {
    for (int drop : drops) {
      SCOPED_TRACE("dropped after frame " + std::to_string(drop) + (landing ? ", landing 25 frames later" : ""));
      TestGame t;
      Game& g = t.g();
      int64_t results = -1, spawningOff = -1;
      std::vector<int64_t> captions;
      g.entries.openResults = ([&] { results = g.frames; });
      g.entries.showQueuedCaption = [&] {
        if (FlashEntry e; TakeQueuedCaption(g, e)) captions.push_back(g.frames);
      };
      t.RunFrames(drop);
      // The drop, between frames as a touch is; the landing happens in a tick.
      StartRoundTimers(g);
      for (int i = 0; i < 5; ++i) QueueFlashText(g, flash_miss, i, 0);
      while (g.frames < drop + 280) {
        t.RunFrames(1);
        if (!g.spawningCars && spawningOff < 0) spawningOff = g.frames;
        if (landing && g.frames == drop + 25) MoveStopOfSpawning(g);  // at that frame's time
      }
      // 3 s are 90 frames and the stop comes in the frame after; 2 s after a landing are 60.
      EXPECT_EQ(spawningOff - drop, landing ? 25 + 61 : 91);
      EXPECT_EQ(results - drop, 271);
      ASSERT_EQ(captions.size(), 5u);
      EXPECT_EQ(captions[0], drop + 1);
      for (size_t i = 1; i < captions.size(); ++i) EXPECT_EQ(captions[i] - captions[i - 1], 4) << i;
    }
  }
}

TEST(FrameLoop, FlushResetsEveryActorAndTheRound) {
  TestGame t;
  Game& g = t.g();
  std::vector<std::string> log;
  NewActor<Probe>(g, &log, "a", &g);
  NewActor<Probe>(g, &log, "b", &g);
  g.dropped = true;
  g.spawningCars = false;
  g.showResults = true;
  g.nextResults = 42;
  Objects(g).props.push_back(nullptr);  // the list is emptied, whatever it holds
  g.audio.playingTrack2 = true;
  FlushLevel(g);
  EXPECT_FALSE(g.audio.playingTrack2);  // the traffic fades out
  EXPECT_EQ(log, (std::vector<std::string>{"a.OnResetLevel", "b.OnResetLevel"}));
  EXPECT_FALSE(g.dropped);
  EXPECT_TRUE(g.spawningCars);
  EXPECT_TRUE(Objects(g).props.empty());
  EXPECT_TRUE(g.showResults);  // the results schedule survives a flush
  EXPECT_EQ(g.nextResults, 42);
}

TEST(FrameLoop, ResetLevelOpensTheDueDialogElseTheShop) {
  TestGame t;
  Game& g = t.g();
  std::vector<std::string> log;
  NewActor<Probe>(g, &log, "car", &g);
  // The field is flushed first, and the dialog or shop opens with the traffic fading in.
  InstallLoggedScreens(g, log);
  ResetLevel(g);
  ResetLevel(g);
  EXPECT_EQ(log, (std::vector<std::string>{"car.OnResetLevel", "round screen, traffic in", "car.OnResetLevel",
                                           "round screen, traffic in"}));
  EXPECT_TRUE(g.audio.playingTrack2);
}

TEST(FrameLoop, ActorRetiredTheFrameBeforeTheResultsIsGoneWhenTheyOpen) {
  // A car that left the screen in the last frame must not be priced: its Kill has taken it off the
  // road before the results screen is made, and the new screen is ticked in the frame that made it.
  TestGame t;
  Game& g = t.g();
  std::vector<std::string> log;
  Probe* car = NewActor<Probe>(g, &log, "car", &g);
  NewActor<Probe>(g, &log, "spawn", &g);
  g.entries.openResults = ([&] {
    log.push_back(std::string("results, car ") + (InActors(g, car) ? "listed" : "gone"));
    NewActor<Probe>(g, &log, "results", &g);
  });
  g.showResults = true;
  g.nextResults = 1.5 / 30;  // due in the second frame
  t.RunFrames(1);
  KillActor(g, car);  // retired at the end of the first frame
  log.clear();
  t.RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"car.OtherKilled(car)", "spawn.OtherKilled(car)", "car.Kill",
                                           "results, car gone", "spawn.Tick", "results.Tick"}));
}

TEST(FrameLoop, CollisionTellsBothActorsBodyOneFirstWithTheSameSpeed) {
  struct Bumped : Actor {
    std::vector<std::string>* log;
    std::string name;
    Bumped(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void OnCollision(double speed, Actor* other) override {
      const auto* o = dynamic_cast<Bumped*>(other);
      log->push_back(name + " hit " + (o ? o->name : other ? "plain" : "nothing") + " at " +
                     std::to_string(static_cast<int>(speed)));
    }
  };
  TestGame t;
  Game& g = t.g();
  std::vector<std::string> log;
  Bumped* a = NewActor<Bumped>(g, &log, "a");
  Bumped* b = NewActor<Bumped>(g, &log, "b");
  Actor* plain = NewActor<Actor>(g);  // has no collision rule of its own
  struct Case {
    ActorRef* actor1;
    ActorRef* actor2;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {a, b, {"a hit b at 275", "b hit a at 275"}},
      {b, a, {"b hit a at 275", "a hit b at 275"}},
      {a, plain, {"a hit plain at 275"}},
      {plain, b, {"b hit plain at 275"}},
      {a, nullptr, {"a hit nothing at 275"}},
      {nullptr, nullptr, {}},
  };
  for (const Case& c : cases) {
    log.clear();
    CollisionEvent ev;
    ev.actor1 = c.actor1;
    ev.actor2 = c.actor2;
    ev.relativeSpeed = 275;
    OnCollision(g, ev);
    EXPECT_EQ(log, c.want);
  }
}

TEST(FrameLoop, UnconsumedTouchReachesEveryActorInOrder) {
  TestGame t;
  Game& g = t.g();
  std::vector<std::string> log;
  NewActor<Probe>(g, &log, "a", &g);
  NewActor<Probe>(g, &log, "b", &g);
  for (TouchPhase ph : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Cancelled}) {
    TouchEvent ev;
    ev.phase = ph;
    TouchSomethingElse(g, ev);
  }
  EXPECT_EQ(log.size(), 8u);
  EXPECT_EQ(log[0], "a.OnTouchSomethingElse");
  EXPECT_EQ(log[1], "b.OnTouchSomethingElse");
}

// A touch that an object under the finger consumes goes no further; any other touch, of any
// phase, reaches every actor's OnTouchSomethingElse. Played through the program's own frames from
// a touch script.
TEST(FrameLoop, ATouchAnObjectConsumesNeverReachesTheActors) {
  TempDir dir;
  const std::string script = (dir.path / "touches.txt").string();
  std::ofstream(script) << "1 began 100 100\n2 moved 100 100\n3 ended 100 100\n4 began 100 100\n5 cancelled 100 100\n";
  const char* const phases[] = {"began", "moved", "ended", "began", "cancelled"};
  struct Listener : Actor {
    std::vector<std::string>* log;
    const Game* g;
    const char* const* phases;
    Listener(std::vector<std::string>* l, const Game* game, const char* const* p) : log(l), g(game), phases(p) {}
    // Touches come before the frame, so the frame count is still the last frame's.
    void OnTouchSomethingElse() override { log->push_back(std::string("actors ") + phases[g->frames]); }
  };
  for (bool under : {true, false})
    for (bool consumes : {true, false})
      for (bool hidden : {false, true}) {
        SCOPED_TRACE(std::string(under ? "under the finger" : "beside it") + (consumes ? ", consumes" : ", passes on") +
                     (hidden ? ", hidden" : ""));
        const std::unique_ptr<Texture> tex = Texture::Solid(40, 40, 0xffffffff);
        RunOptions o;
        o.headless = true;
        o.mute = true;
        o.replay = script;
        o.frames = 5;
        o.saveDir = dir.path.string();
        o.dataDir = ZIBB_DATA_DIR;
        std::string error;
        int code = 0;
        std::unique_ptr<App> app = App::Create(o, TestDevice(), std::make_unique<HeadlessBackend>(), error, code);
        ASSERT_TRUE(app) << error;
        Game g(app->platform(), 1);
        StartUp(g);
        g.entries.showQueuedCaption = [] {};
        std::vector<std::string> log;
        Image* button = g.display.NewImage(*tex, g.layerUI);
        button->x = under ? 110 : 300;
        button->y = 100;
        button->isVisible = !hidden;
        button->touchListener = [&log, consumes](const TouchEvent& ev) {
          log.push_back(std::string("object ") + TouchPhaseName(ev.phase));
          return consumes;
        };
        NewActor<Listener>(g, &log, &g, phases);
        App::Handlers h;
        h.touch = [&g](const TouchEvent& ev) { TouchSomethingElse(g, ev); };
        h.frame = [&g] { Frame(g); };
        EXPECT_EQ(app->Run(h), 0);

        std::vector<std::string> want;
        const bool reached = under && !hidden;
        for (const char* phase : phases) {
          if (reached) want.push_back(std::string("object ") + phase);
          if (!reached || !consumes) want.push_back(std::string("actors ") + phase);
        }
        EXPECT_EQ(log, want);
      }
}

TEST(FrameLoop, InitSolidsStartsThePhysicsWorldOnceAtTheProfileScale) {
  TestGame t(TestDevice("iPad", 2048, 1536));
  Game& g = t.g();
  std::vector<std::string> log;
  InstallLoggedScreens(g, log);
  InitSolids(g);
  InitSolids(g);
  EXPECT_EQ(log, (std::vector<std::string>{"characters"}));
  EXPECT_TRUE(g.physics.Started());
  EXPECT_DOUBLE_EQ(g.physics.Scale(), 5.5 * 4.2);
}

TEST(FrameLoop, AGameAssembledWithoutTheScreensStopsAtTheFirstSeamItNeeds) {
  TestGame t;
  Game& g = t.g();
  g.entries.openRoundScreen = nullptr;
  EXPECT_THROW(ResetLevel(g), std::logic_error);
  g.entries.newCharacters = nullptr;
  EXPECT_THROW(InitSolids(g), std::logic_error);
}

TEST(FrameLoop, StartUpStacksTheSixLayersBottomToTop) {
  TestGame t;
  Game& g = t.g();
  Group& stage = g.display.Stage();
  const Group* layers[] = {g.layerBG, g.layerSkids, g.layerGround, g.layerCars, g.layerTop, g.layerUI};
  ASSERT_EQ(stage.NumChildren(), 6);
  for (int i = 0; i < 6; ++i) {
    ASSERT_NE(layers[i], nullptr) << i;
    EXPECT_EQ(stage.IndexOf(layers[i]), i + 1) << i;
  }
}
