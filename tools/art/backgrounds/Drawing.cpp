/*
 * Small cairo helpers that work together through the context's current path. RoundRect and Circle
 * add a shape to it, the ink and shadow helpers paint it and use it up, and FillWater paints it
 * but keeps it for an outline. Colour, line width and line style stay set afterwards, so callers
 * set their own before stroking.
 */
#include "Drawing.h"

#include <algorithm>

Rgba Lighter(Rgba c, double t) { return Palette::Mix(c, Palette::Hex(0xffffff), t); }
Rgba Darker(Rgba c, double t) { return Palette::Mix(c, Palette::Hex(0x1a120c), t); }

void Source(cairo_t* cr, Rgba c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
}

void Ink(cairo_t* cr, double width, double alpha) {
  Source(cr, InkColour, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void FillInk(cairo_t* cr, Rgba fill, double width) {
  // The ink is centred on the edge and goes on last: a width of 1 covers half a unit of the fill.
  Source(cr, fill);
  cairo_fill_preserve(cr);
  Ink(cr, width);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is capped at half the shorter side, or opposite arcs would overlap: a 6 × 2 box
  // asked for 1.4 gets 1.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -Pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, Pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, Pi / 2, Pi);
  cairo_arc(cr, x + r, y + r, r, Pi, 3 * Pi / 2);
  cairo_close_path(cr);
}

void Circle(cairo_t* cr, double x, double y, double r) {
  // A new sub-path stops cairo from joining the previous point to the arc with a line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * Pi);
}

void Knob(cairo_t* cr, double x, double y, double r, Rgba fill, double outline, Rgba shine, double shineR,
          double shineAt) {
  Circle(cr, x, y, r);
  FillInk(cr, fill, outline);
  Circle(cr, x - shineAt, y - shineAt, shineR);
  Source(cr, shine);
  cairo_fill(cr);
}

void FillWater(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba shallow, Rgba deep) {
  cairo_pattern_t* water = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(water, 0, shallow.r, shallow.g, shallow.b);
  cairo_pattern_add_color_stop_rgb(water, 1, deep.r, deep.g, deep.b);
  cairo_set_source(cr, water);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(water);
}

void ShadowFill(cairo_t* cr) {
  // Builds a soft edge from strokes that reach 0.7 and 1.5 beyond the shape. Opacity falls from 1
  // to 0.61, where both overlap, then to 0.22.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
  cairo_set_line_width(cr, 3.0);
  cairo_stroke(cr);
}

void RectShadow(cairo_t* cr, double x, double y, double w, double h, double height) {
  const double dx = ShadowDx * height, dy = ShadowDy * height;
  // Traces the area swept by the footprint as it moves by (dx, dy). The corner order suits offsets
  // to the right and down.
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + w, y);
  cairo_line_to(cr, x + w + dx, y + dy);
  cairo_line_to(cr, x + w + dx, y + h + dy);
  cairo_line_to(cr, x + dx, y + h + dy);
  cairo_line_to(cr, x, y + h);
  cairo_close_path(cr);
  ShadowFill(cr);
}

void ClipToBand(cairo_t* cr, double y0, double y1) {
  // This save is left open: the caller must call cairo_restore to end the band.
  cairo_save(cr);
  cairo_rectangle(cr, -1, y0, SceneWidth + 2, y1 - y0);
  cairo_clip(cr);
}
