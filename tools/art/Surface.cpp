/*
 * Wraps one Cairo image surface and gives direct access to its pixels through Row. Since Cairo may
 * hold back drawing, the readers flush before touching memory, and code that writes pixels
 * directly marks the surface dirty afterwards. Failures reported by Cairo become exceptions.
 */
#include "Surface.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

Surface::Surface(int w, int h) : w_(std::max(1, w)), h_(std::max(1, h)) {
  s_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w_, h_);
  if (cairo_surface_status(s_) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot allocate a " + std::to_string(w_) + "x" + std::to_string(h_) + " surface");
  cairo_surface_flush(s_);
  for (int y = 0; y < h_; ++y) std::memset(Row(y), 0, size_t(w_) * 4);
  cairo_surface_mark_dirty(s_);
}

Surface::~Surface() {
  if (s_) cairo_surface_destroy(s_);
}

// The source gives up its handle but keeps its width and height, so its pixels must not be read
// afterwards.
Surface::Surface(Surface&& o) noexcept : s_(std::exchange(o.s_, nullptr)), w_(o.w_), h_(o.h_) {}

Surface& Surface::operator=(Surface&& o) noexcept {
  if (this != &o) {
    if (s_) cairo_surface_destroy(s_);
    s_ = std::exchange(o.s_, nullptr);
    w_ = o.w_;
    h_ = o.h_;
  }
  return *this;
}

// The stride is in bytes and may exceed four times the width, so rows are addressed through it.
// Callers do the flushing.
uint32_t* Surface::Row(int y) const {
  unsigned char* base = cairo_image_surface_get_data(s_);
  return reinterpret_cast<uint32_t*>(base + size_t(y) * size_t(cairo_image_surface_get_stride(s_)));
}

uint32_t Surface::Pixel(int x, int y) const {
  cairo_surface_flush(s_);
  return Row(y)[x];
}

PixelRect Surface::OpaqueBounds() const {
  cairo_surface_flush(s_);
  int x0 = w_, y0 = h_, x1 = -1, y1 = -1;
  for (int y = 0; y < h_; ++y) {
    const uint32_t* row = Row(y);
    int first = -1, last = -1;
    for (int x = 0; x < w_; ++x)
      if (row[x] >> 24) {
        first = x;
        break;
      }
    if (first < 0) continue;
    for (int x = w_ - 1; x >= first; --x)
      if (row[x] >> 24) {
        last = x;
        break;
      }
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y;
  }
  if (x1 < 0) return {};
  // Both ends are inclusive, hence the + 1: columns 3 to 7 are 5 wide.
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The rectangle must lie within the surface, as rows are copied without clipping.
Surface Surface::Crop(const PixelRect& r) const {
  Surface out(r.w, r.h);
  cairo_surface_flush(s_);
  for (int y = 0; y < r.h; ++y) std::memcpy(out.Row(y), Row(r.y + y) + r.x, size_t(r.w) * 4);
  cairo_surface_mark_dirty(out.s_);
  return out;
}

void Surface::WritePng(const std::string& path) const {
  cairo_surface_flush(s_);
  const cairo_status_t st = cairo_surface_write_to_png(s_, path.c_str());
  if (st != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(path + ": cannot write PNG (" + cairo_status_to_string(st) + ")");
}
