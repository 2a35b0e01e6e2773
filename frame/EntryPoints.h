#pragma once
#include <functional>
#include <stdexcept>
#include <string>

/// What the frame loop and the folders below the top call in the folders above them, one named
/// entry point each: the one boundary upward. The folders above fill them in when the game is
/// assembled (objects/InstallObjects, screens/InstallScreens); tests of the lower folders fill in
/// stand-ins. An entry the game cannot go on without is called through Need, which throws when it
/// is missing.
struct EntryPoints {
  // Filled in by objects/.
  /// Step 7 of the frame: at most one floating caption off the objects' queue.
  std::function<void()> showQueuedCaption;
  /// The end of FlushLevel, after every actor's OnResetLevel: the round's props list and the
  /// show's count of hits start empty.
  std::function<void()> clearRound;
};

/// An entry point the game cannot go on without: the one filled in, or a logic error that names
/// it (a game assembled without the folder that fills it is a programming error, never skipped).
template <class F>
const std::function<F>& Need(const std::function<F>& entry, const char* what) {
  if (!entry) throw std::logic_error(std::string("the game is assembled without ") + what);
  return entry;
}
