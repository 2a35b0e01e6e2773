#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/TestGame.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/PhysicsWorld.h"
#include "platform/TouchEvent.h"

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

// Stands in for the floating captions: hands each caption the frame loop starts to a function.
struct CaptionLog : CaptionMaker {
  std::function<void(int, double, double)> shown;
  explicit CaptionLog(std::function<void(int, double, double)> f) : shown(std::move(f)) {}
  void NewFlashText(int id, double x, double y) override { shown(id, x, y); }
};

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
  g.captionMaker = std::make_unique<CaptionLog>([&](int id, double, double) { log.push_back("flash " + std::to_string(id)); });
  g.seams.newResults = [&] { log.push_back("results at " + std::to_string(g.gtime)); };
  NewActor<Clocked>(g, &g, &log);
  // Dropped at time 0: spawning stops once the clock passes 3, the results once it passes 9.
  g.dropped = true;
  g.nextStopSpawningCars = 3;
  g.showResults = true;
  g.nextResults = 9;
  QueueFlashText(g, flash_hit, 1, 2);
  t.RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"flash 2", "tick at 0.033333 spawning on"}));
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

TEST(FrameLoop, FloatingTextsShowLastQueuedFirstAtMostOneEveryTenthOfASecond) {
  TestGame t;
  Game& g = t.g();
  std::vector<std::pair<int, double>> shown;  // (x, time)
  g.captionMaker = std::make_unique<CaptionLog>([&](int, double x, double) { shown.emplace_back(static_cast<int>(x), g.gtime); });
  QueueFlashText(g, flash_hit, 1, 0);
  QueueFlashText(g, flash_miss, 2, 0);
  QueueFlashText(g, flash_hit, 3, 0);
  FlushLevel(g);  // a flush leaves the queue alone
  t.RunFrames(12);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].first, 3);
  EXPECT_EQ(shown[1].first, 2);
  EXPECT_EQ(shown[2].first, 1);
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i].second - shown[i - 1].second, 0.1 - 1e-9);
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
  g.props.push_back(nullptr);  // the list is emptied, whatever it holds
  g.sound.playingTrack2 = true;
  FlushLevel(g);
  EXPECT_FALSE(g.sound.playingTrack2);  // the traffic fades out
  EXPECT_EQ(log, (std::vector<std::string>{"a.OnResetLevel", "b.OnResetLevel"}));
  EXPECT_FALSE(g.dropped);
  EXPECT_TRUE(g.spawningCars);
  EXPECT_TRUE(g.props.empty());
  EXPECT_TRUE(g.showResults);  // the results schedule survives a flush
  EXPECT_EQ(g.nextResults, 42);
}

TEST(FrameLoop, ResetLevelOpensTheDueDialogElseTheShop) {
  TestGame t;
  Game& g = t.g();
  std::vector<std::string> log;
  bool due = true;
  NewActor<Probe>(g, &log, "car", &g);
  // The field is flushed first, and the dialog or shop opens with the traffic fading in.
  g.seams.dialogDue = [&] { return due; };
  g.seams.newDialog = [&] { log.push_back(std::string("dialog, traffic ") + (g.sound.playingTrack2 ? "in" : "out")); };
  g.seams.newShop = [&] { log.push_back(std::string("shop, traffic ") + (g.sound.playingTrack2 ? "in" : "out")); };
  ResetLevel(g);
  due = false;
  ResetLevel(g);
  EXPECT_EQ(log, (std::vector<std::string>{"car.OnResetLevel", "dialog, traffic in", "car.OnResetLevel",
                                           "shop, traffic in"}));
  EXPECT_TRUE(g.sound.playingTrack2);
}

TEST(FrameLoop, ActorRetiredTheFrameBeforeTheResultsIsGoneWhenTheyOpen) {
  // A car that left the screen in the last frame must not be priced: its Kill has taken it off the
  // road before the results screen is made, and the new screen is ticked in the frame that made it.
  TestGame t;
  Game& g = t.g();
  std::vector<std::string> log;
  Probe* car = NewActor<Probe>(g, &log, "car", &g);
  NewActor<Probe>(g, &log, "spawn", &g);
  g.seams.newResults = [&] {
    log.push_back(std::string("results, car ") + (InActors(g, car) ? "listed" : "gone"));
    NewActor<Probe>(g, &log, "results", &g);
  };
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
    Touch(g, ev);
  }
  EXPECT_EQ(log.size(), 8u);
  EXPECT_EQ(log[0], "a.OnTouchSomethingElse");
  EXPECT_EQ(log[1], "b.OnTouchSomethingElse");
}

TEST(FrameLoop, InitSolidsStartsThePhysicsWorldOnceAtTheProfileScale) {
  TestGame t(TestDevice("iPad", 2048, 1536));
  Game& g = t.g();
  int made = 0;
  g.seams.initSolidsCharacters = [&] { ++made; };
  InitSolids(g);
  InitSolids(g);
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(g.physics.Started());
  EXPECT_DOUBLE_EQ(g.physics.Scale(), 5.5 * 4.2);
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
