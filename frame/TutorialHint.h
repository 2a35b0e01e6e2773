#pragma once

/// The drag hint's switch, which the screens fill (the tutorial's hint); the objects switch the hint
/// off when every bought object has left the tray.
class TutorialHint {
 public:
  virtual ~TutorialHint() = default;
  /// Whether the hint is wanted in this round (the tutorial's shouldShow).
  virtual void SetShouldShow(bool on) = 0;
};
