/*
 * Translates text bytes to font frames and back by scanning one table of runs, so the two
 * directions cannot disagree.
 */
#include "assets/GlyphTable.h"

namespace {
/// Runs of consecutive bytes and the frame of the first of them.
struct GlyphRun {
  unsigned char first, last;
  int frame;
};
// No two runs share a byte or a frame, so order does not matter; frames 68 to 70 and 82 lie in no
// run.
constexpr GlyphRun GlyphTable[] = {
    {'A', 'Z', 1},  {'a', 'z', 27}, {'0', '0', 53}, {'1', '9', 54}, {'!', '!', 63}, {'@', '@', 64},
    {'#', '#', 65}, {'$', '$', 66}, {'%', '%', 67}, {'(', '(', 71}, {')', ')', 72}, {'<', '<', 73},
    {'>', '>', 74}, {'?', '?', 75}, {'"', '"', 76}, {'/', '/', 77}, {'~', '~', 78}, {'.', '.', 79},
    {',', ',', 80}, {':', ':', 81}, {'+', '+', 83}, {'-', '-', 84}, {'=', '=', 85},
};
}  // namespace

int GlyphFrameOf(unsigned char byte) {
  for (const GlyphRun& r : GlyphTable) {
    // For example 'c' is two past 'a', whose run starts at 27, giving 29.
    if (byte >= r.first && byte <= r.last) return r.frame + (byte - r.first);
  }
  return 0;
}

char GlyphByteOf(int frame) {
  for (const GlyphRun& r : GlyphTable) {
    if (frame >= r.frame && frame <= r.frame + (r.last - r.first)) return static_cast<char>(r.first + (frame - r.frame));
  }
  return 0;
}
