#pragma once

/// What the frame loop and the area loader open and close in the screens folder, which lies above
/// them. screens/ fills it when the game is set up (InstallScreens); without one, a round start
/// opens no screen and an area start builds only the road.
class ScreenFlow {
 public:
  virtual ~ScreenFlow() = default;
  /// The round start's screen, after the flush: the next story dialog if it is due (it opens the
  /// shop when it ends), else the shop.
  virtual void OpenRoundScreen() = 0;
  /// The last of the one-time set-up: the go-back button (hidden), the bridge, Zibb and the boss,
  /// in that order.
  virtual void InitCharacters() = 0;
  /// An area starts: the area select leaves the screen.
  virtual void HideLevelSelect() = 0;
  /// An area starts: the bridge rises with Zibb on it.
  virtual void ShowBridge() = 0;
  /// What the first touch of the splash runs (the area shortcut runs it too).
  virtual void TouchSplash() = 0;
};
