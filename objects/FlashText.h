#pragma once
#include "frame/Actor.h"

struct Game;
struct FlashEntry;
class Sprite;

/// A caption (hit or miss) that floats up from a landing point: fully visible for FlashHold
/// seconds, then fading out. It pops in with weight; a miss then steps back (smaller and dimmer)
/// behind the hits, which are drawn over the misses; each shrinks a little as it fades. It has no
/// reset handling: a caption floats on across a reset.
class FlashText : public Actor {
 public:
  explicit FlashText(Game& game) : g(game) {}

  Game& g;
  Sprite* clip = nullptr;
  double age = 0;
  bool miss = false;
  double refX = 0, refY = 0;  ///< the caption picture's own registration point
  double size = 1;  ///< the size it settles to once it has popped in

  /// Its size, times its own: the pop, a miss stepping back, the shrink as it fades.
  double Look() const;

  void Tick() override;
  void Kill() override;
};

/// A caption of the caption set (flash_hit or flash_miss) at (x, y) in layerUI, moved just inside
/// the visible screen where it would leave it on the way up. Made from the queue of captions.
FlashText* NewFlashText(Game& g, int caption, double x, double y);

/// Appends a floating caption to the queue (caption is flash_hit or flash_miss). A flush leaves the
/// queue alone.
void QueueFlashText(Game& g, int caption, double x, double y);
/// Takes the caption due off the queue into `due`: at most one per frame, the last queued first,
/// FlashTextGap apart. False when none is due.
bool TakeQueuedCaption(Game& g, FlashEntry& due);
/// Step 7 of the frame: shows the caption due off the queue, if any.
void ShowQueuedCaption(Game& g);
