#pragma once

/// A fixed set of objects for every round (the --props development shortcut): when the game holds
/// one, a round start puts those objects into the tray instead of opening a story dialog or the shop.
class TrayShortcut {
 public:
  virtual ~TrayShortcut() = default;
  /// Puts the round's objects into the tray. Called by ResetLevel after the flush.
  virtual void FillTray() = 0;
};
