#include "platform/HelperTurns.h"

#include <SDL2/SDL_cpuinfo.h>

#include <algorithm>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace {
// The cores this program may run on (a container or `taskset` may allow fewer than there are).
unsigned Cores() {
#ifdef __linux__
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
#endif
  return std::thread::hardware_concurrency();
}
}  // namespace

HelperTurns::HelperTurns() : slots_(std::max(2u, Cores()) - 1) {
  // SDL learns what the processor can do on its first call that asks, unguarded: two threads
  // asking for the first time at once can leave it believing, for the whole run, that there is no
  // SSE2, and then it has no sample converters and every sound fails to decode. It asks here, on
  // the main thread, before the first helper starts.
  (void)SDL_HasSSE2();
  (void)SDL_SIMDGetAlignment();
}

HelperTurns& HelperTurns::Shared() {
  static HelperTurns* const turns = new HelperTurns;
  return *turns;
}

void HelperTurns::Begin(unsigned long long turn) {
  std::unique_lock<std::mutex> hold(lock_);
  changed_.wait(hold, [&] { return turn == serving_ && running_ < slots_; });
  ++serving_;
  ++running_;
  changed_.notify_all();
}

void HelperTurns::End() {
  std::lock_guard<std::mutex> hold(lock_);
  --running_;
  changed_.notify_all();
}
