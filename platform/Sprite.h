#pragma once
#include <string>

#include "platform/DisplayObject.h"

class SpriteSheet;
struct SpriteSet;

/// A picture of one set of a sprite sheet, showing one frame at a time. Its reference point is the
/// set's registration point (the canvas centre plus the set's offset): that point is drawn at x, y,
/// and rotation and scale turn about it. Width and height are those of the current frame's pixels.
class Sprite : public DisplayObject {
 public:
  /// The sheet must outlive the sprite. Shows frame 1, not playing.
  Sprite(const SpriteSheet& sheet, const SpriteSet& set);

  const SpriteSet& Set() const { return *set_; }
  const std::string& SetName() const;
  int FrameCount() const;
  /// Shows frame n (1..FrameCount) and stops any playing sequence there.
  void SetFrame(int n);
  /// The number of the frame shown (1-based).
  int Frame() const { return frame_; }

  /// Plays the set's sequence from frame 1 with the set's timing and loop count: a play-once
  /// sequence ends on its last frame and stays there; a repeating one never stops.
  void Play();
  void Pause() { playing_ = false; }
  bool IsPlaying() const { return playing_; }

  Rect ContentBounds() const override;
  /// Moves a playing sequence on by `seconds` (the main loop calls it once per frame).
  void Advance(double seconds) override;

 protected:
  void DrawContent(Renderer& r, const Affine& world, double alpha) const override;

 private:
  const SpriteSheet* sheet_;
  const SpriteSet* set_;
  int frame_ = 1;
  bool playing_ = false;
  double elapsed_ = 0;  ///< seconds into the sequence
};
