#pragma once
#include <string>
#include <vector>

#include "RenderedFrame.h"
#include "SheetManifest.h"

/// Renders the 88 glyph frames of a bitmap font set from DejaVu Sans Bold.
///
/// Every glyph of a size shares one canvas with the pen origin at the same pixel, whatever the
/// colours or outline, so an outline font drawn at the same position behind the plain one of its
/// size outlines it exactly. A glyph frame spans the glyph's advance horizontally, with a
/// transparent margin on both sides (see TypicalSpacing), and the font's common line band
/// vertically: a text advances by the frames'
/// widths, glyphs share a baseline, and a line is as tall as frame 1.
class GlyphRasterizer {
 public:
  static constexpr int GlyphCount = 88;
  /// The spacing factor most of the game's texts are set with (0.8 to 0.9): a glyph frame is its
  /// advance divided by it, so that texts set at that spacing show the font's own letter spacing.
  static constexpr double TypicalSpacing = 0.85;
  static constexpr const char* FontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  /// The character of a 1-based glyph frame.
  static char GlyphOf(int frame);
  /// Renders all glyphs of the font at a scale; throws std::runtime_error when the font is missing
  /// or a colour is malformed.
  static std::vector<RenderedFrame> Render(const FontStyle& font, double scale);
};
