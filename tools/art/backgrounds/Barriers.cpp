/*
 * Paints two roadside barriers straight onto the cairo context, from back to front: a translucent
 * shadow, the body, then highlights and details. The seed shifts the repeating parts sideways.
 * Long shapes run from -1 to one unit past the right edge, so their end outlines fall outside the
 * picture.
 */
#include "Barriers.h"

#include "ArtRandom.h"
#include "Drawing.h"

void GuardRail(cairo_t* cr, double y, std::uint32_t seed) {
  ArtRandom rng(seed);
  cairo_rectangle(cr, -1, y + 1.4, SceneWidth + 2, 2.4);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
  cairo_fill(cr);
  const double phase = rng.Uniform(0, 10);
  // Starting at -phase puts the first post at or left of the scene's edge, so the row shows no gap
  // there.
  for (double x = -phase; x < SceneWidth + 10; x += 10) {
    cairo_rectangle(cr, x - 0.9, y - 0.9, 1.8, 1.8);
    FillInk(cr, Palette::Hex(0x5b5f66), 0.4);
  }
  cairo_rectangle(cr, -1, y - 0.9, SceneWidth + 2, 1.8);
  Source(cr, Palette::Hex(0xbfc6cc));
  cairo_fill_preserve(cr);
  Ink(cr, 0.6);
  cairo_rectangle(cr, -1, y - 0.6, SceneWidth + 2, 0.5);
  Source(cr, Palette::Hex(0xf4f7f9), 0.8);
  cairo_fill(cr);
  // The offset of 5 centres an orange mark between posts 10 apart; the step of 20 then skips every
  // second gap.
  for (double x = -phase + 5; x < SceneWidth + 10; x += 20) {
    cairo_rectangle(cr, x - 0.5, y - 0.3, 1.0, 0.6);
    Source(cr, Palette::Hex(0xffa21a));
    cairo_fill(cr);
  }
}

void ConcreteBarrier(cairo_t* cr, double y0, double y1, std::uint32_t seed) {
  ArtRandom rng(seed);
  const double h = y1 - y0;
  cairo_rectangle(cr, -1, y1, SceneWidth + 2, h * 0.7);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  cairo_rectangle(cr, -1, y0, SceneWidth + 2, h);
  Source(cr, Palette::Hex(0xb9b4aa));
  cairo_fill(cr);
  cairo_rectangle(cr, -1, y0, SceneWidth + 2, h * 0.3);
  Source(cr, Palette::Hex(0xd2cdc3));
  cairo_fill(cr);
  // With h = 10 the bands cover 0 to 3, 3.5 to 6.5 and 7 to 10, and the base colour shows in the
  // gaps.
  cairo_rectangle(cr, -1, y0 + h * 0.35, SceneWidth + 2, h * 0.3);
  Source(cr, Palette::Hex(0xe6e2d9));
  cairo_fill(cr);
  cairo_rectangle(cr, -1, y1 - h * 0.3, SceneWidth + 2, h * 0.3);
  Source(cr, Palette::Hex(0x9a958b));
  cairo_fill(cr);
  const double phase = rng.Uniform(0, 24);
  for (double x = -phase; x < SceneWidth + 24; x += 24) {
    cairo_move_to(cr, x, y0);
    cairo_line_to(cr, x, y1);
  }
  Source(cr, Palette::Hex(0x6f6a62), 0.8);
  cairo_set_line_width(cr, 0.45);
  cairo_stroke(cr);
  for (int i = 0; i < 30; ++i) {
    Circle(cr, rng.Uniform(0, SceneWidth), rng.Uniform(y0, y1), rng.Uniform(0.3, 0.9));
    Source(cr, Palette::Hex(0x857f75), 0.25);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, -1, y0, SceneWidth + 2, h);
  Ink(cr, 0.8);
}
