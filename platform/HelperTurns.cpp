#include "platform/HelperTurns.h"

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

HelperTurns::HelperTurns() : slots_(std::max(2u, Cores()) - 1) {}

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
