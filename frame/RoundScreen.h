#pragma once

/// The screen a round opens with, which lies in the screens above the frame loop. screens/ fills
/// it when the game is set up (InstallScreens); a round cannot start without one.
class RoundScreen {
 public:
  virtual ~RoundScreen() = default;
  /// The round start's screen, after the flush: the next story dialog if it is due (it opens the
  /// shop when it ends), else the shop.
  virtual void OpenRoundScreen() = 0;
};
