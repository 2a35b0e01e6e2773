#pragma once
#include <atomic>
#include <condition_variable>
#include <mutex>

/// The turns of the helper threads that decode the game's files (pictures and sounds): no more
/// of them at work at once than the cores the program may run on less one (at least one), and in
/// the order the files were asked for. On a small machine the main thread so keeps a core to
/// open the window and start the game, and what the first screen needs, asked for first, comes
/// first. A turn is taken on the main thread when a file is asked for; every turn taken must be
/// begun and ended, or the later ones never come. The first turn is taken on the main thread, and
/// what the libraries set up lazily and unguarded on first use is set up then, before any helper.
class HelperTurns {
 public:
  /// The one set of turns all decoding shares (never destroyed: helpers still at work at exit
  /// wait for their turns after every other static is gone).
  static HelperTurns& Shared();

  unsigned long long Take() { return next_++; }
  /// Waits until this turn has come and a core is free for it.
  void Begin(unsigned long long turn);
  void End();

 private:
  HelperTurns();
  std::mutex lock_;
  std::condition_variable changed_;
  std::atomic<unsigned long long> next_{0};
  unsigned long long serving_ = 0;
  unsigned running_ = 0;
  const unsigned slots_;
};
