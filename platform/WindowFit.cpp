/*
 * Maps window points to device-screen pixels: Of works out the fit from the sizes, and ToScreen
 * runs it backwards for a point.
 */
#include "platform/WindowFit.h"

#include "platform/Letterbox.h"

WindowFit WindowFit::Of(int windowW, int windowH, int drawableW, int drawableH, int screenW, int screenH) {
  WindowFit f;
  if (windowW <= 0 || windowH <= 0 || drawableW <= 0 || drawableH <= 0 || screenW <= 0 || screenH <= 0) return f;
  f.pixelsPerPointX_ = static_cast<double>(drawableW) / windowW;
  f.pixelsPerPointY_ = static_cast<double>(drawableH) / windowH;
  // The device screen letterboxed into the drawable, as the content area is into the device screen.
  const Letterbox box = Letterbox::Of(drawableW, drawableH, screenW, screenH);
  f.scale_ = box.scale;
  f.offsetX_ = -box.originX * box.scale;
  f.offsetY_ = -box.originY * box.scale;
  return f;
}

void WindowFit::ToScreen(double windowX, double windowY, double& screenX, double& screenY) const {
  // With 2 pixels per point, offset 100 and scale 2, window x 150 is drawable pixel 300 and screen
  // pixel 100. Points in the bands land outside the screen's range.
  screenX = (windowX * pixelsPerPointX_ - offsetX_) / scale_;
  screenY = (windowY * pixelsPerPointY_ - offsetY_) / scale_;
}
