#pragma once

/// What the screens do as an area is entered, around the area loader's building of the road.
/// screens/ fills it when the game is set up (InstallScreens); an area cannot start without one.
class AreaEntrance {
 public:
  virtual ~AreaEntrance() = default;
  /// Before the road is built: the area select leaves the screen.
  virtual void LeaveSelect() = 0;
  /// Once the round has started: the bridge rises with Zibb on it.
  virtual void RaiseBridge() = 0;
};
