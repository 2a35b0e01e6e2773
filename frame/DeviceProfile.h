#pragma once
#include <string>

struct DeviceInfo;

/// The visible part of the screen in content coordinates (letterbox bands included).
struct ScreenRect {
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0, width = 0, height = 0, centerx = 0, centery = 0;
};

/// Which device class the model name and screen height say this is.
struct DeviceChecks {
  bool Check_iPad = false, Check_iPadRetina = false, Check_iPhone = false, Check_iPhone5 = false,
       Check_iPhone4 = false, Check_KindleFire = false, Check_GalaxyTablet = false, Check_NookColor = false;
  static DeviceChecks From(const std::string& model, int pixelHeight);
};

/// The content size, scale factors and image suffixes of the device the game runs on.
struct DeviceProfile {
  DeviceChecks checks;
  double W = 480, H = 320;
  double halfW = 240, halfH = 160;
  double hdmod = 1, hdmodx = 1, hdmody = 1;
  bool hd = false;
  std::string hdStr, hdStrForCappedTextures;
  ScreenRect screen;

  /// The content area the device is configured with (landscape: width is the long side).
  static void ContentSizeFor(const std::string& model, int pixelHeight, double& w, double& h);
  /// The profile of a device, from its model name, pixel height, content size and screen origin.
  static DeviceProfile From(const DeviceInfo& info);
};
