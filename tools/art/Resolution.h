#pragma once
#include <string>

/// One of the three resolutions every sprite sheet and image is built in.
struct Resolution {
  double scale;
  const char* suffix;
};

/// Base (the 480 x 320 layout), 2.1 and 4.2 times.
constexpr Resolution Resolutions[] = {{1.0, ""}, {2.1, "@2_1"}, {4.2, "@4_2"}};

/// The resolution of a file suffix ("", "@2_1", "@4_2"), or null for an unknown one.
inline const Resolution* FindResolution(const std::string& suffix) {
  for (const Resolution& r : Resolutions)
    if (suffix == r.suffix) return &r;
  return nullptr;
}
