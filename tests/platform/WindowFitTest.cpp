// The picture in a window: the device screen fitted into the window's real drawable size, and
// window points taken back to the device screen, whatever size the window has after a resize or
// a change to or from full screen, on ordinary and high-density displays.
#include <gtest/gtest.h>

#include "platform/WindowFit.h"

TEST(WindowFit, TheDeviceScreenFillsTheDrawableCentredAndPointsComeBackToIt) {
  struct Case {
    const char* what;
    int windowW, windowH, drawableW, drawableH;
    double scale, offsetX, offsetY;
  } cases[] = {
      {"the window at the device's size", 1136, 640, 1136, 640, 1, 0, 0},
      {"full screen on a 1400 x 900 display: bands above and below", 1400, 900, 1400, 900, 1400.0 / 1136,
       0, (900 - 640 * 1400.0 / 1136) / 2},
      {"a tall window: bands above and below", 600, 1000, 600, 1000, 600.0 / 1136, 0, (1000 - 640 * 600.0 / 1136) / 2},
      {"a wide window: bands left and right", 2000, 640, 2000, 640, 1, (2000 - 1136) / 2.0, 0},
      {"a high-density window of half its pixels in points", 800, 450, 1600, 900, 900.0 / 640,
       (1600 - 1136 * 900.0 / 640) / 2, 0},
  };
  const int screenW = 1136, screenH = 640;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WindowFit f = WindowFit::Of(c.windowW, c.windowH, c.drawableW, c.drawableH, screenW, screenH);
    EXPECT_NEAR(f.Scale(), c.scale, 1e-9);
    EXPECT_NEAR(f.OffsetX(), c.offsetX, 1e-9);
    EXPECT_NEAR(f.OffsetY(), c.offsetY, 1e-9);
    // The picture lies inside the drawable and reaches two of its opposite edges.
    const double right = f.OffsetX() + screenW * f.Scale(), bottom = f.OffsetY() + screenH * f.Scale();
    EXPECT_GE(f.OffsetX(), -1e-9);
    EXPECT_GE(f.OffsetY(), -1e-9);
    EXPECT_LE(right, c.drawableW + 1e-9);
    EXPECT_LE(bottom, c.drawableH + 1e-9);
    EXPECT_TRUE(std::abs(right - c.drawableW) < 1e-9 || std::abs(bottom - c.drawableH) < 1e-9);
    // The window's middle is the screen's middle, and its top-left corner of the picture the screen's.
    double sx = 0, sy = 0;
    f.ToScreen(c.windowW / 2.0, c.windowH / 2.0, sx, sy);
    EXPECT_NEAR(sx, screenW / 2.0, 1e-9);
    EXPECT_NEAR(sy, screenH / 2.0, 1e-9);
    const double pointsPerPixel = static_cast<double>(c.windowW) / c.drawableW;
    f.ToScreen(f.OffsetX() * pointsPerPixel, f.OffsetY() * pointsPerPixel, sx, sy);
    EXPECT_NEAR(sx, 0, 1e-9);
    EXPECT_NEAR(sy, 0, 1e-9);
  }
}

TEST(WindowFit, AWindowOfNoSizeLeavesPointsAsTheDevicesPixels) {
  for (const int w : {0, -1}) {
    const WindowFit f = WindowFit::Of(w, 640, w, 640, 1136, 640);
    EXPECT_EQ(f.Scale(), 1);
    double sx = 0, sy = 0;
    f.ToScreen(10, 20, sx, sy);
    EXPECT_EQ(sx, 10);
    EXPECT_EQ(sy, 20);
  }
}
