#pragma once
#include <functional>
#include <stdexcept>
#include <string>

/// What the frame loop and the folders below the top call in the folders above them, one named
/// entry point each: the one boundary upward. The folders above fill them in when the game is
/// assembled (objects/InstallObjects, screens/InstallScreens); tests of the lower folders fill in
/// stand-ins (InstallNoScreens in tests/support/TestGame.h). An entry the game cannot go on without
/// is called through Need, which throws when it is missing; the optional ones say so.
struct EntryPoints {
  // Filled in by objects/.
  /// Step 7 of the frame: at most one floating caption off the objects' queue.
  std::function<void()> showQueuedCaption;
  /// The end of FlushLevel, after every actor's OnResetLevel: the round's props list and the
  /// show's count of hits start empty.
  std::function<void()> clearRound;
  /// An explosion at (x, y), content units (the cars' ExplodeWithDamage): the fire burst, the
  /// blast and its scorch mark.
  std::function<void(double x, double y)> showExplosion;
  /// The --props shortcut, optional: ResetLevel fills the tray with it instead of opening a story
  /// dialog or the shop. Empty in normal play.
  std::function<void()> fillTray;

  // Filled in by screens/.
  /// ResetLevel, after the flush: the round's story dialog if one is due, else the shop.
  std::function<void()> openRoundScreen;
  /// InitSolids: the coin counter and the progress meter.
  std::function<void()> newPlayWidgets;
  /// InitSolids, after the physics world starts: the go-back button, the bridge, Zibb and the boss.
  std::function<void()> newCharacters;
  /// Step 9 of the frame, nine seconds after a drop: the results screen.
  std::function<void()> openResults;
  /// LoadLevel, first: the area select leaves.
  std::function<void()> leaveSelect;
  /// LoadLevel, last: the bridge rises.
  std::function<void()> raiseBridge;
  /// The props, when the tray empties or fills: the tutorial's drag hint is wanted or not.
  std::function<void(bool show)> showDragHint;
  /// GiveMoney with experience, optional: the progress meter pulses and shows the new share of the
  /// level. Without it, experience is paid unseen.
  std::function<void()> showExpPaid;
};

/// An entry point the game cannot go on without: the one filled in, or a logic error that names
/// it (a game assembled without the folder that fills it is a programming error, never skipped).
template <class F>
const std::function<F>& Need(const std::function<F>& entry, const char* what) {
  if (!entry) throw std::logic_error(std::string("the game is assembled without ") + what);
  return entry;
}
