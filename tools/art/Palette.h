#pragma once
#include <string>

/// A colour with components 0..1 (straight alpha).
struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

/// Colours written the way the art sources write them.
class Palette {
 public:
  /// "#rrggbb" or "#rrggbbaa"; throws std::runtime_error on anything else.
  static Rgba Parse(const std::string& hex);
  /// 0xRRGGBB with an opacity.
  static constexpr Rgba Hex(unsigned rgb, double a = 1) {
    return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, a};
  }
  /// The colour a fraction t of the way from `from` to `to` (0 gives `from`, 1 gives `to`).
  static constexpr Rgba Mix(Rgba from, Rgba to, double t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
  }
};
