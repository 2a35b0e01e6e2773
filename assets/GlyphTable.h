#pragma once

/// The glyphs of the bitmap fonts of the solids sheet: which frame of a font set (1 to 88) draws a
/// byte of text. Capitals, small letters, the digits and a few marks have glyphs; spaces, line
/// breaks and the token sign are laid out by the text widget and are not glyphs.

/// The frame that draws a byte, or 0 for a byte no glyph stands for.
int GlyphFrameOf(unsigned char byte);

/// The byte a glyph frame stands for, or 0 for a frame that is no glyph of the game's texts.
char GlyphByteOf(int frame);
