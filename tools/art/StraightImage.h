#pragma once
#include <cstdint>
#include <string>
#include <vector>

class Surface;

/// An RGBA picture with straight (not premultiplied) colour, as the game's textures hold it: unlike
/// a Cairo surface it can keep a colour in a fully transparent pixel. The sprite sheets' pages are
/// assembled and written in this form so that their transparent pixels around each sprite carry
/// the sprite's own edge colour: a texture drawn rotated or scaled with linear filtering then
/// blends towards that colour at the edge, never towards black.
class StraightImage {
 public:
  /// A fully transparent, black picture of w × h pixels (at least 1 × 1).
  StraightImage(int w, int h);
  /// The surface's pixels, unpremultiplied with the same rounding as Cairo's PNG writer, so that
  /// every pixel that is not fully transparent comes out as it always did.
  static StraightImage FromSurface(const Surface& s);

  int Width() const { return w_; }
  int Height() const { return h_; }
  /// The pixel at (x, y) as 0xAARRGGBB, straight colour.
  uint32_t Pixel(int x, int y) const { return px_[size_t(y) * size_t(w_) + size_t(x)]; }

  /// Gives the fully transparent pixels within `reach` pixels of a visible one the colour of their
  /// visible neighbours (weighted by opacity), ring by ring outwards; opacity stays 0. Pixels
  /// further away keep black, and so do those `kept` marks (one byte a pixel, row by row).
  void BleedEdges(int reach, const std::vector<uint8_t>* kept = nullptr);
  /// Copies src with its top-left at (dx, dy), replacing what was there, and repeats src's
  /// outermost rows and columns `extrude` pixels outwards (colour and opacity alike).
  void Blit(const StraightImage& src, int dx, int dy, int extrude);
  /// Writes an 8-bit RGBA PNG; throws std::runtime_error naming the file on failure.
  void WritePng(const std::string& path) const;

 private:
  std::vector<uint32_t> px_;
  int w_ = 0, h_ = 0;
};
