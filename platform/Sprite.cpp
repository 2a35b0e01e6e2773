/*
 * Steps through a set's frames by elapsed time and draws the current one as a textured quad.
 * Advance turns the seconds summed since Play into a frame number, which ContentBounds and
 * DrawContent look up in the sheet, so both follow the same frame.
 */
#include "platform/Sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/Renderer.h"
#include "platform/SpriteSheet.h"

Sprite::Sprite(const SpriteSheet& sheet, const SpriteSet& set) : sheet_(&sheet), set_(&set) {
  // The registration point: the canvas centre plus the set's offset, in canvas coordinates.
  xReference = set.sourceW / 2 + set.xReference;
  yReference = set.sourceH / 2 + set.yReference;
}

const std::string& Sprite::SetName() const { return set_->name; }

int Sprite::FrameCount() const { return set_->frameCount; }

void Sprite::SetFrame(int n) {
  // SpriteSheet::Open rejects sets without frames, so the range is never empty; 0 gives frame 1.
  frame_ = std::clamp(n, 1, set_->frameCount);
  playing_ = false;
}

void Sprite::Play() {
  frame_ = 1;
  elapsed_ = 0;
  playing_ = true;
}

void Sprite::Advance(double seconds) {
  if (!playing_) return;
  elapsed_ += seconds;
  const int count = set_->frameCount;
  const double perFrame = set_->durationMs / 1000.0 / count;
  // The tiny addition keeps a sum rounded just below a boundary from lagging a frame: at 1/60 s
  // each, 0.05 s reaches 3, so frame 4.
  const int reached = static_cast<int>(std::floor(elapsed_ / perFrame + 1e-9));
  if (set_->loopCount == 0) {
    // Of 4 frames, reached 5 wraps to frame 2.
    frame_ = reached % count + 1;
  } else if (reached >= count) {
    frame_ = count;  // a play-once sequence ends on its last frame and stays there
    playing_ = false;
  } else {
    frame_ = reached + 1;
  }
}

Rect Sprite::ContentBounds() const {
  const SpriteFrame& f = sheet_->FrameOf(*set_, frame_);
  return Rect{f.colorX, f.colorY, f.w, f.h};
}

void Sprite::DrawContent(Renderer& r, const Affine& world, double alpha) const {
  const SpriteFrame& f = sheet_->FrameOf(*set_, frame_);
  if (f.textureRect.Empty()) return;
  const double x0 = f.colorX, y0 = f.colorY, x1 = x0 + f.w, y1 = y0 + f.h;
  double q[8];
  world.Apply(x0, y0, q[0], q[1]);
  world.Apply(x1, y0, q[2], q[3]);
  world.Apply(x1, y1, q[4], q[5]);
  world.Apply(x0, y1, q[6], q[7]);
  r.DrawQuad(sheet_->Page(f.page), f.textureRect, q, alpha);
}
