#pragma once

/// How the device screen lies in a window: scaled uniformly into the window's drawable (its real
/// pixels, more than its size in points on a high-density display), centred, with bands on two
/// sides; and which device-screen pixel lies under a point of the window (SDL's mouse and finger
/// coordinates are window points).
class WindowFit {
 public:
  /// The fit of a device screen of screenW × screenH pixels into a window of windowW × windowH
  /// points whose drawable is drawableW × drawableH pixels. A window of no size fits nothing: its
  /// scale is 1 and its points are the device's pixels.
  static WindowFit Of(int windowW, int windowH, int drawableW, int drawableH, int screenW, int screenH);

  /// Drawable pixels per device-screen pixel.
  double Scale() const { return scale_; }
  /// The drawable pixel where the device screen's top-left corner lies.
  double OffsetX() const { return offsetX_; }
  double OffsetY() const { return offsetY_; }
  /// The device-screen pixel under a window point.
  void ToScreen(double windowX, double windowY, double& screenX, double& screenY) const;

 private:
  double scale_ = 1, offsetX_ = 0, offsetY_ = 0;
  double pixelsPerPointX_ = 1, pixelsPerPointY_ = 1;
};
