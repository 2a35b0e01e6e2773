#pragma once
#include <string>

/// Builds one sprite sheet in its three resolutions: renders every frame of every set (SVG
/// frames, font glyphs, area thumbnails), trims them, packs them into pages of at most
/// 4096 x 4096 and writes "<name><suffix>.png" (further pages "<name><suffix>-2.png", ...) and
/// the description "<name><suffix>.json" that the game's sprite-sheet loader reads.
class SheetBuilder {
 public:
  /// `sheetDir` holds sheet.json and the frame SVGs. Throws std::runtime_error naming the file at
  /// fault; the descriptions are written last, so a failed build leaves none behind.
  static void Build(const std::string& sheetDir, const std::string& name, const std::string& outDir);
};
