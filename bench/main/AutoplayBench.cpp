// The program's own player, headless, in the program's own loop: how fast the whole game runs
// while it plays, and what it takes to play a new save to the last level (a balance figure).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "frame/Game.h"
#include "main/Autoplay.h"
#include "main/CommandLine.h"
#include "main/Program.h"
#include "platform/App.h"
#include "platform/HeadlessBackend.h"
#include "tests/support/TestGame.h"

namespace {
struct Session {
  int64_t frames = 0, playFrames = 0;  ///< all frames, and those of rounds in an area
  double seconds = 0, playSeconds = 0;
  int rounds = 0, gifts = 0, level = 0;
};

/// A headless autoplay from a new save until `rounds` results are confirmed, or until the level.
Session Play(int rounds, int untilLevel, bool plain = false) {
  TempDir dir;
  CommandLine options;
  options.headless = true;
  options.autoplay = true;
  options.autoplayPlain = plain;
  options.seed = 7;
  options.wallClock = 1700000000;
  options.untilLevel = untilLevel;
  options.saveDir = dir.path.string();
  options.dataDir = ZIBB_DATA_DIR;
  std::string error;
  int code = 0;
  std::unique_ptr<App> app = App::Create(options, DeviceOf(options), std::make_unique<HeadlessBackend>(), error, code);
  Session s;
  if (!app) return s;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point begun = Clock::now();
  Clock::time_point last = begun;
  bool playing = false;
  const GameWatcher watch = [&](const Game&, const Autoplay* player) {
    const Clock::time_point now = Clock::now();
    if (playing) {
      ++s.playFrames;
      s.playSeconds += std::chrono::duration<double>(now - last).count();
    }
    last = now;
    playing = player->Area() > 0;
    s.rounds = player->RoundsConfirmed();
    s.gifts = player->GiftsTaken();
    s.level = player->Level();
    if (rounds > 0 && s.rounds >= rounds) app->Stop();
  };
  RunGame(*app, options, {}, watch);
  s.seconds = std::chrono::duration<double>(Clock::now() - begun).count();
  s.frames = app->FramesRun();
  return s;
}
}  // namespace

// Throughput over 100 rounds from a new save (goal: 20,000 frames a second or more). Waits on the
// menu for the free gift run far faster than play, so the frames of rounds in an area are also
// counted on their own.
static void BM_AutoplayHundredRounds(benchmark::State& state) {
  Session s;
  for (auto _ : state) s = Play(100, 0);
  state.counters["frames"] = static_cast<double>(s.frames);
  state.counters["frames_per_second"] = s.frames / s.seconds;
  state.counters["play_frames_per_second"] = s.playSeconds > 0 ? s.playFrames / s.playSeconds : 0;
  state.counters["rounds"] = s.rounds;
}
BENCHMARK(BM_AutoplayHundredRounds)->Iterations(1)->Unit(benchmark::kSecond);

// A balance figure: the rounds and game hours the player needs from a new save to level 20, of
// which the hours spent in rounds, and the free gifts it took on the way; also for the first,
// plain player (argument 1).
static void BM_AutoplayNewSaveToLevel20(benchmark::State& state) {
  Session s;
  for (auto _ : state) s = Play(0, 20, state.range(0) == 1);
  state.counters["level"] = s.level;
  state.counters["rounds"] = s.rounds;
  state.counters["game_hours"] = s.frames / 30.0 / 3600;
  state.counters["hours_in_rounds"] = s.playFrames / 30.0 / 3600;
  state.counters["gifts"] = s.gifts;
}
BENCHMARK(BM_AutoplayNewSaveToLevel20)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
