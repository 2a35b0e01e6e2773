#pragma once

/// Makes the floating captions that the frame loop takes off its queue. The objects folder
/// provides it when the game is set up; without one, queued captions are dropped silently.
class CaptionMaker {
 public:
  virtual ~CaptionMaker() = default;
  /// A caption (a frame of the caption set: flash_hit or flash_miss) floating up from (x, y),
  /// content units. Called by the frame loop only, during a frame.
  virtual void NewFlashText(int id, double x, double y) = 0;
};
