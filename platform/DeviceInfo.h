#pragma once
#include <string>

/// What the device tells the game about itself.
struct DeviceInfo {
  std::string model;      ///< model name, e.g. "iPad"
  int pixelHeight = 480;  ///< the screen's long side in pixels
  int screenW = 480;      ///< the screen in pixels, landscape
  int screenH = 320;
  double contentW = 480;  ///< the content area in content units
  double contentH = 320;
  double originX = 0;     ///< content coordinates of the screen's top-left corner (letterbox)
  double originY = 0;
};
