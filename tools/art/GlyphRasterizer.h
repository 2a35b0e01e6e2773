#pragma once
#include <string>
#include <vector>

#include "RenderedFrame.h"
#include "SheetManifest.h"

/// Renders the 88 glyph frames of a bitmap font set from DejaVu Sans Bold.
///
/// Every glyph of a size shares one canvas with the pen origin at the same pixel, whatever the
/// colours or outline, so an outline font drawn at the same position behind the plain one of its
/// size outlines it exactly. A glyph frame spans the glyph's advance horizontally (a few pixels of
/// ink that stick out of it are cut off) and the font's common line band vertically: a text advances by the frames'
/// widths, glyphs share a baseline, and a line is as tall as frame 1.
class GlyphRasterizer {
 public:
  static constexpr int GlyphCount = 88;
  static constexpr const char* FontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  /// The character of a 1-based glyph frame.
  static char GlyphOf(int frame);
  /// Renders all glyphs of the font at a scale; throws std::runtime_error when the font is missing
  /// or a colour is malformed.
  static std::vector<RenderedFrame> Render(const FontSpec& font, double scale);
};
