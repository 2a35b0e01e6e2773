// The one glyph table read both ways: the text widget draws a byte's frame, and whoever reads the
// screen back (the program's own player) turns the frame into the same byte again.
#include <gtest/gtest.h>

#include "assets/GlyphTable.h"

TEST(GlyphTable, EveryGlyphReadsBackAsItsByteAndNothingElseDoes) {
  int glyphs = 0;
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    if (const int frame = GlyphFrameOf(byte)) {
      ++glyphs;
      EXPECT_EQ(static_cast<unsigned char>(GlyphByteOf(frame)), byte) << b;
    }
  }
  EXPECT_EQ(glyphs, 26 + 26 + 10 + 19);  // the letters, the digits and the marks
  // Frames between the runs, the gallery's underscore and frames outside the fonts stand for no byte.
  for (int frame : {0, 68, 69, 70, 82, 86, 87, 88, 89, -1}) EXPECT_EQ(GlyphByteOf(frame), 0) << frame;
}
