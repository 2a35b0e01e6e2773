/*
 * Cuts a rendered canvas down to the pixels kept and records their place in it, so that a frame
 * can be packed small and still be positioned by its full canvas.
 */
#include "RenderedFrame.h"

#include <algorithm>

RenderedFrame RenderedFrame::Trim(const Surface& canvas) {
  return Cut(canvas, canvas.OpaqueBounds());
}

RenderedFrame RenderedFrame::Cut(const Surface& canvas, PixelRect keep) {
  const int x0 = std::max(0, keep.x), y0 = std::max(0, keep.y);
  const int x1 = std::min(canvas.Width(), keep.x + keep.w), y1 = std::min(canvas.Height(), keep.y + keep.h);
  // The 0 x 0 bounds of a fully transparent canvas end here.
  if (x1 <= x0 || y1 <= y0) return Empty(canvas.Width(), canvas.Height());
  RenderedFrame f;
  f.pixels = canvas.Crop({x0, y0, x1 - x0, y1 - y0});
  f.canvasW = canvas.Width();
  f.canvasH = canvas.Height();
  f.colorX = x0;
  f.colorY = y0;
  f.trimmed = x0 > 0 || y0 > 0 || x1 < canvas.Width() || y1 < canvas.Height();
  return f;
}

RenderedFrame RenderedFrame::Empty(int canvasW, int canvasH) {
  RenderedFrame f;
  f.pixels = Surface(1, 1);
  f.canvasW = canvasW;
  f.canvasH = canvasH;
  f.trimmed = true;
  return f;
}
