#pragma once

/// Opens the results screen that the frame loop schedules. The progression folder provides it when
/// the game is set up; without one, a round ends with no results.
class ResultsMaker {
 public:
  virtual ~ResultsMaker() = default;
  /// Prices the cars on the road and opens the results screen. Called by the frame loop only,
  /// once per round, before the actors tick.
  virtual void NewResults() = 0;
};
