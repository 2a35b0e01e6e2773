#pragma once

/// Makes the widgets that stay on screen from the start of play: the coin counter and the progress
/// meter. The progression folder provides it when the game is set up; without one, play starts
/// without them.
class WidgetsMaker {
 public:
  virtual ~WidgetsMaker() = default;
  /// The coin counter, then the progress meter. Called once, by InitSolids.
  virtual void NewWidgets() = 0;
};
