#pragma once

/// The content area scaled uniformly into a screen and centred in it, with bands on two sides.
struct Letterbox {
  double scale = 1;  ///< screen pixels per content unit
  double originX = 0;  ///< content coordinates of the screen's top-left corner (negative in a band)
  double originY = 0;

  /// The letterbox of a content area of cw x ch units on a screen of sw x sh pixels. Rounding
  /// noise in the origin is dropped, so a screen without a band has its origin exactly at 0.
  static Letterbox Of(int sw, int sh, double cw, double ch);
};
