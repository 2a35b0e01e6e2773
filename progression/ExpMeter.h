#pragma once

/// What shows the experience the economy pays: the progress meter, which lies in the screens above
/// the economy. screens/ fills it when the game is set up; without one, experience is paid unseen.
class ExpMeter {
 public:
  virtual ~ExpMeter() = default;
  /// Experience was just paid: the meter pulses and shows the new share of the level.
  virtual void ShowExpPaid() = 0;
};
