/*
 * Holds pixels as straight-colour ARGB words, from a rendered surface to the finished PNG.
 * FromSurface divides the opacity out of Cairo's premultiplied values, BleedEdges gives colour to
 * transparent pixels near visible ones, Blit copies one picture into another, and WritePng
 * reorders the words into RGBA bytes for libpng. BleedEdges changes only fully transparent pixels,
 * whereas Blit overwrites whatever it covers.
 */
#include "StraightImage.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "Surface.h"

// px_ is declared before w_ and h_ and so is initialised first; its size must come from the
// arguments, not from those members.
StraightImage::StraightImage(int w, int h)
    : px_(size_t(std::max(1, w)) * size_t(std::max(1, h)), 0u), w_(std::max(1, w)), h_(std::max(1, h)) {}

StraightImage StraightImage::FromSurface(const Surface& s) {
  StraightImage out(s.Width(), s.Height());
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      const uint32_t p = s.Pixel(x, y);
      const uint32_t a = p >> 24;
      // Avoids dividing by zero; the pixel stays transparent black.
      if (a == 0) continue;
      // Adding half the divisor rounds to nearest: a stored 64 at opacity 128 gives (16320 + 64) /
      // 128 = 128.
      auto un = [a](uint32_t c) { return (c * 255 + a / 2) / a; };
      out.px_[size_t(y) * size_t(out.w_) + size_t(x)] =
          a << 24 | un(p >> 16 & 0xff) << 16 | un(p >> 8 & 0xff) << 8 | un(p & 0xff);
    }
  return out;
}

void StraightImage::BleedEdges(int reach, const std::vector<uint8_t>* kept) {
  // coloured[i]: the pixel holds a colour to pass on (visible, or bled in an earlier ring).
  std::vector<uint8_t> coloured(px_.size());
  for (size_t i = 0; i < px_.size(); ++i) coloured[i] = (px_[i] >> 24) != 0;
  std::vector<size_t> ring;
  for (int pass = 0; pass < reach; ++pass) {
    ring.clear();
    // Results go into a copy so that a pass reads only the previous state; otherwise colour would
    // run further along the scan direction.
    std::vector<uint32_t> next = px_;
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        const size_t i = size_t(y) * size_t(w_) + size_t(x);
        // A kept pixel is never marked coloured while transparent, so colour does not spread
        // through it either.
        if (coloured[i] || (kept && (*kept)[i])) continue;
        uint32_t weight = 0, r = 0, g = 0, b = 0;
        for (int ny = std::max(0, y - 1); ny <= std::min(h_ - 1, y + 1); ++ny)
          for (int nx = std::max(0, x - 1); nx <= std::min(w_ - 1, x + 1); ++nx) {
            const size_t n = size_t(ny) * size_t(w_) + size_t(nx);
            if (!coloured[n]) continue;
            const uint32_t p = px_[n];
            const uint32_t wgt = std::max<uint32_t>(1, p >> 24);  // a bled pixel counts as one
            weight += wgt;
            r += wgt * (p >> 16 & 0xff);
            g += wgt * (p >> 8 & 0xff);
            b += wgt * (p & 0xff);
          }
        if (weight == 0) continue;
        auto avg = [weight](uint32_t sum) { return (sum + weight / 2) / weight; };
        next[i] = avg(r) << 16 | avg(g) << 8 | avg(b);
        ring.push_back(i);
      }
    if (ring.empty()) break;
    px_ = std::move(next);
    // Marked only after the whole scan, which limits each pass to a ring one pixel wide.
    for (size_t i : ring) coloured[i] = 1;
  }
}

// Coordinates outside src are clamped to its nearest edge pixel, and targets outside this picture
// are skipped. A source 10 wide at dx 5 with extrude 2 fills columns 3 to 16, where 3 and 4 repeat
// its first column.
void StraightImage::Blit(const StraightImage& src, int dx, int dy, int extrude) {
  for (int y = -extrude; y < src.h_ + extrude; ++y) {
    const int ty = dy + y;
    if (ty < 0 || ty >= h_) continue;
    const int sy = std::clamp(y, 0, src.h_ - 1);
    for (int x = -extrude; x < src.w_ + extrude; ++x) {
      const int tx = dx + x;
      if (tx < 0 || tx >= w_) continue;
      px_[size_t(ty) * size_t(w_) + size_t(tx)] = src.Pixel(std::clamp(x, 0, src.w_ - 1), sy);
    }
  }
}

void StraightImage::WritePng(const std::string& path) const {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) throw std::runtime_error(path + ": cannot write PNG");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error(path + ": cannot write PNG (out of memory)");
  }
  // Allocated before setjmp, so a libpng error that jumps back there does not skip its destructor.
  std::vector<uint8_t> row(size_t(w_) * 4);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error(path + ": cannot write PNG");
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, png_uint_32(w_), png_uint_32(h_), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      const uint32_t p = Pixel(x, y);
      row[size_t(x) * 4 + 0] = uint8_t(p >> 16);
      row[size_t(x) * 4 + 1] = uint8_t(p >> 8);
      row[size_t(x) * 4 + 2] = uint8_t(p);
      row[size_t(x) * 4 + 3] = uint8_t(p >> 24);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closed by hand because buffered data may fail to reach the disk only now; release keeps the
  // deleter from closing it twice.
  if (std::fclose(file.release()) != 0) throw std::runtime_error(path + ": cannot write PNG");
}
