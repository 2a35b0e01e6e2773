#pragma once
#include <string>
#include <vector>

/// Builds the plain pictures of the game: the full-screen and panel images drawn as SVG, the five
/// area backgrounds drawn in code, and the record of the lanes those backgrounds show.
class ImageBuilder {
 public:
  /// Renders `svg` once for every suffix ("", "@2_1", "@4_2") into "<stem><suffix>.png".
  static void Image(const std::string& svg, const std::string& stem, const std::vector<std::string>& suffixes,
                    const std::string& outDir);
  /// Draws layout 1..5 at 480 x 320 base units into "level<N>.png" and "level<N>@2_1.png".
  static void Background(int layout, const std::string& outDir);
  /// Writes { "layouts": { "1": [[y, heading], ...], ... } } with the lane centres of each layout.
  static void Lanes(const std::string& path);
};
