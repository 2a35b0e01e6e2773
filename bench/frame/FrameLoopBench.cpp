// The cost of the frame loop itself: 100 registered actors that do nothing.
#include <benchmark/benchmark.h>

#include "tests/support/TestGame.h"

namespace {
struct Idle : Actor {};
}  // namespace

static void BM_FrameLoop100IdleActors(benchmark::State& state) {
  TestGame t;
  Game& g = t.g();
  for (int i = 0; i < 100; ++i) NewActor<Idle>(g);
  for (auto _ : state) {
    Frame(g);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameLoop100IdleActors);

// Headless frames of an empty game, the way the program runs them.
static void BM_HeadlessEmptyGameFrame(benchmark::State& state) {
  TestGame t;
  for (auto _ : state) t.RunFrames(1);
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessEmptyGameFrame);
