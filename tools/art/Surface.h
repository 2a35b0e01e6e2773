#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>

/// A pixel rectangle inside a surface.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
};

/// An ARGB32 (premultiplied) Cairo image surface owned by value: what every frame, atlas page and
/// background is rendered into.
class Surface {
 public:
  Surface() = default;
  /// A transparent surface of w × h pixels (at least 1 × 1).
  Surface(int w, int h);
  ~Surface();
  Surface(Surface&& other) noexcept;
  Surface& operator=(Surface&& other) noexcept;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  int Width() const { return w_; }
  int Height() const { return h_; }
  cairo_surface_t* Get() const { return s_; }

  /// The premultiplied ARGB pixel at (x, y).
  uint32_t Pixel(int x, int y) const;
  /// The smallest rectangle holding every pixel that is not fully transparent; empty if none.
  PixelRect OpaqueBounds() const;
  /// A copy of a sub-rectangle.
  Surface Crop(const PixelRect& r) const;
  /// Writes the surface as a PNG; throws std::runtime_error naming the file on failure.
  void WritePng(const std::string& path) const;

 private:
  uint32_t* Row(int y) const;
  cairo_surface_t* s_ = nullptr;
  int w_ = 0, h_ = 0;
};
