#pragma once
#include <string>
#include <vector>

#include "RenderedFrame.h"
#include "SheetManifest.h"

/// Renders the 88 glyph frames of a bitmap font set in the game's lettering face.
///
/// A text is set by putting each glyph's registration point on the pen and moving the pen on by the
/// glyph frame's width times the text's spacing factor (0.8 to 0.9). So a glyph frame is a box
/// that hangs from the registration point: as tall as the font's line band, so that every frame is
/// as tall as frame 1 and glyphs share a baseline, and as wide as the glyph's advance divided by
/// BaseSpacing, so that a text at the game's spacing shows the face's own letter spacing. The ink
/// starts 1 unit right of and below the point (a glyph's own side bearing may add to it).
///
/// Every glyph of a size takes the same place whatever the colours or the outline, so an outline
/// font drawn behind the plain one of its size outlines it exactly; an outline font's frames are
/// its plain frames grown by the outline.
class GlyphRasterizer {
 public:
  static constexpr int GlyphCount = 88;
  static constexpr const char* FontFile = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";

  /// The lowest spacing factor a text of the game uses at base resolution: at it, glyphs advance
  /// by exactly their own advance plus the face's tracking; the higher ones open the text a little.
  static constexpr double BaseSpacing = 0.8;
  /// What the game adds to every text's spacing factor on the high-resolution profiles, the ones
  /// that use the 2.1 and 4.2 sheets. Their glyph frames are narrower by BaseSpacing over
  /// BaseSpacing plus this, so that a text is as long in content units on every profile.
  static constexpr double HdSpacingBonus = 0.05;

  /// The character of a 1-based glyph frame.
  static char GlyphOf(int frame);
  /// Renders all glyphs of a font set (its style, canvas and registration point) at a scale.
  /// Throws std::runtime_error when the face is missing, a colour is malformed, or a glyph does not
  /// fit the set's canvas.
  static std::vector<RenderedFrame> Render(const SetEntry& set, double scale);
};
