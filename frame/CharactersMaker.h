#pragma once

/// Makes the characters and the lasting pieces around the road, the last of the one-time set-up
/// (InitSolids). screens/ fills it when the game is set up (InstallScreens).
class CharactersMaker {
 public:
  virtual ~CharactersMaker() = default;
  /// The go-back button (hidden), the bridge, Zibb and the boss, in that order.
  virtual void NewCharacters() = 0;
};
