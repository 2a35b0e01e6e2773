/*
 * Builds each ground cover from a flat base colour with small translucent marks scattered over it,
 * their number in proportion to the area. Lawn and Paving work inside a full-width band that they
 * clip and release again, while Soil and Field take a rectangle. The functions share no state:
 * each call seeds its own generator, so a piece keeps its pattern whatever is drawn around it.
 */
#include "Ground.h"

#include <algorithm>

#include "ArtRandom.h"
#include "Drawing.h"

void Lawn(cairo_t* cr, double y0, double y1, Rgba base, std::uint32_t seed, bool mowStripes) {
  ClipToBand(cr, y0, y1);
  ArtRandom rng(seed);
  Source(cr, base);
  cairo_rectangle(cr, -1, y0, SceneWidth + 2, y1 - y0);
  cairo_fill(cr);
  if (mowStripes) {
    for (double x = 0; x < SceneWidth; x += 16) {
      cairo_rectangle(cr, x, y0, 8, y1 - y0);
    }
    Source(cr, Lighter(base, 0.5), 0.09);
    cairo_fill(cr);
  }
  const double area = (y1 - y0) * SceneWidth;
  // A band 100 high has an area of 48000 and gets 68 patches and 800 tufts. A band of no height
  // gets none.
  for (int i = 0, n = static_cast<int>(area / 700); i < n; ++i) {
    const double x = rng.Uniform(0, SceneWidth), y = rng.Uniform(y0, y1);
    // Cairo keeps the path outside the saved state, so the unit circle stays an ellipse after the
    // restore and is filled in plain scene units.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rng.Uniform(5, 16), rng.Uniform(3, 9));
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    if (rng.Chance(0.55))
      Source(cr, Darker(base, 0.3), 0.10);
    else
      Source(cr, Lighter(base, 0.25), 0.10);
    cairo_fill(cr);
  }
  // Tufts of grass.
  for (int i = 0, n = static_cast<int>(area / 60); i < n; ++i) {
    const double x = rng.Uniform(0, SceneWidth), y = rng.Uniform(y0, y1);
    cairo_move_to(cr, x - 0.8, y - 1.0);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x + 0.8, y - 1.1);
    Source(cr, rng.Chance(0.6) ? Darker(base, 0.35) : Lighter(base, 0.35), 0.45);
    cairo_set_line_width(cr, 0.35);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void Paving(cairo_t* cr, double y0, double y1, Rgba base, double slab, std::uint32_t seed) {
  ClipToBand(cr, y0, y1);
  ArtRandom rng(seed);
  Source(cr, base);
  cairo_rectangle(cr, -1, y0, SceneWidth + 2, y1 - y0);
  cairo_fill(cr);
  int row = 0;
  for (double y = y0; y < y1; y += slab, ++row) {
    // Odd rows start half a slab to the left, which staggers the joints and still covers the left
    // edge.
    const double shift = (row % 2) ? slab / 2 : 0;
    for (double x = -shift; x < SceneWidth; x += slab) {
      // The sign picks the lighter or darker tint and the size its opacity: 0.8 lightens at 0.28,
      // -0.8 darkens at 0.24.
      const double t = rng.Uniform(-1, 1);
      cairo_rectangle(cr, x, y, slab, slab);
      if (t > 0)
        Source(cr, Lighter(base, 0.25), t * 0.35);
      else
        Source(cr, Darker(base, 0.25), -t * 0.3);
      cairo_fill(cr);
    }
  }
  // Joints need a second pass, or the tints of later slabs would cover them. The row count
  // restarts so that the offsets match. One stroke for all joints keeps crossings from darkening
  // twice.
  row = 0;
  for (double y = y0; y < y1; y += slab, ++row) {
    cairo_move_to(cr, -1, y);
    cairo_line_to(cr, SceneWidth + 1, y);
    const double shift = (row % 2) ? slab / 2 : 0;
    for (double x = -shift; x < SceneWidth; x += slab) {
      cairo_move_to(cr, x, y);
      // The last row may be cut short: a band of 8 with slabs of 4.5 has a second row 3.5 high.
      cairo_line_to(cr, x, std::min(y + slab, y1));
    }
  }
  Source(cr, Darker(base, 0.35), 0.55);
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
  // A few stains.
  for (int i = 0, n = static_cast<int>((y1 - y0) * SceneWidth / 1500); i < n; ++i) {
    Circle(cr, rng.Uniform(0, SceneWidth), rng.Uniform(y0, y1), rng.Uniform(0.8, 2.2));
    Source(cr, Darker(base, 0.4), 0.12);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void Soil(cairo_t* cr, double x, double y, double w, double h, std::uint32_t seed) {
  ArtRandom rng(seed);
  // The corner radius of 1 needs sides of at least 2.
  RoundRect(cr, x, y, w, h, 1.0);
  Source(cr, Palette::Hex(0x6b4a2e));
  cairo_fill(cr);
  for (int i = 0, n = static_cast<int>(w * h / 3); i < n; ++i) {
    Circle(cr, rng.Uniform(x, x + w), rng.Uniform(y, y + h), rng.Uniform(0.2, 0.5));
    Source(cr, rng.Chance(0.5) ? Palette::Hex(0x4e341f) : Palette::Hex(0x8a6441), 0.6);
    cairo_fill(cr);
  }
}

void Field(cairo_t* cr, double x, double y, double w, double h, Rgba base, double rowStep, double angle,
           std::uint32_t seed) {
  ArtRandom rng(seed);
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  Source(cr, base);
  cairo_paint(cr);
  cairo_translate(cr, x + w / 2, y + h / 2);
  cairo_rotate(cr, angle);
  // Half the diagonal is less than w + h, so the rows cover the rectangle at any angle. For 120 by
  // 60 that is 67 against 180.
  const double span = w + h;
  for (double r = -span; r < span; r += rowStep) {
    cairo_move_to(cr, -span, r);
    cairo_line_to(cr, span, r);
  }
  Source(cr, Darker(base, 0.25), 0.55);
  cairo_set_line_width(cr, rowStep * 0.35);
  cairo_stroke(cr);
  cairo_restore(cr);
  for (int i = 0, n = static_cast<int>(w * h / 300); i < n; ++i) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, rng.Uniform(x, x + w), rng.Uniform(y, y + h));
    cairo_scale(cr, rng.Uniform(6, 14), rng.Uniform(3, 7));
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    Source(cr, rng.Chance(0.5) ? Lighter(base, 0.2) : Darker(base, 0.2), 0.12);
    cairo_fill(cr);
  }
}
