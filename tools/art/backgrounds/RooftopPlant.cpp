/*
 * Draws rooftop equipment and larger roof features straight onto the context, back to front: a
 * cast shadow where there is one, then the body, then details and highlights. The small pieces
 * have fixed colours and are placed by the caller. For a larger area, a random number and the size
 * of the rectangle together decide which feature fills it, with the lift room as the fallback.
 * Nothing is queued, so whatever is drawn later covers what came before.
 */
#include "RooftopPlant.h"

#include <algorithm>

#include "ArtRandom.h"
#include "Drawing.h"

namespace {

// A box standing `lift` above the roof, with its shadow and a lit top edge.
void RoofBox(cairo_t* cr, double x, double y, double w, double h, Rgba c, double lift) {
  // The offset grows with lift, so a higher box throws its shadow farther. It has to be painted
  // before the box, which hides the overlap.
  cairo_rectangle(cr, x + lift * ShadowDx, y + lift * ShadowDy, w, h);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
  cairo_fill(cr);
  cairo_rectangle(cr, x, y, w, h);
  FillInk(cr, c, 0.6);
  // The lit strip is at most a third of the box: a height of 3 gives 1, while 5.5 gives the full
  // 1.2.
  cairo_rectangle(cr, x + 0.6, y + 0.6, w - 1.2, std::min(1.2, h / 3));
  Source(cr, Lighter(c, 0.45), 0.7);
  cairo_fill(cr);
}

}  // namespace

void AirConditioner(cairo_t* cr, double x, double y) {
  RoofBox(cr, x, y, 7, 5.5, Palette::Hex(0xc9cdd1), 1.6);
  Circle(cr, x + 4.4, y + 2.9, 1.8);
  FillInk(cr, Palette::Hex(0x6c7178), 0.4);
  // The cross ends exactly on the fan's rim: 4.4 - 1.8 = 2.6 and 4.4 + 1.8 = 6.2 across, 1.1 and
  // 4.7 down. Moving or resizing the fan means changing these four points too.
  cairo_move_to(cr, x + 2.6, y + 2.9);
  cairo_line_to(cr, x + 6.2, y + 2.9);
  cairo_move_to(cr, x + 4.4, y + 1.1);
  cairo_line_to(cr, x + 4.4, y + 4.7);
  Source(cr, Palette::Hex(0x3b3f44));
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
}

void Vent(cairo_t* cr, double x, double y, double r) {
  Circle(cr, x + 0.8, y + 1.0, r);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
  cairo_fill(cr);
  Circle(cr, x, y, r);
  FillInk(cr, Palette::Hex(0xb8bcc0), 0.5);
  Circle(cr, x, y, r * 0.5);
  Source(cr, Palette::Hex(0x4a4e52));
  cairo_fill(cr);
}

void Skylight(cairo_t* cr, double x, double y, double w, double h) {
  cairo_rectangle(cr, x, y, w, h);
  FillInk(cr, Palette::Hex(0x6fa9d0), 0.6);
  // The glare ends at 0.45 of the width, so it stays within the left pane, short of the bar drawn
  // at one half.
  cairo_move_to(cr, x + w * 0.15, y + h * 0.8);
  cairo_line_to(cr, x + w * 0.45, y + h * 0.2);
  Source(cr, Palette::Hex(0xdff3ff), 0.8);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  cairo_move_to(cr, x + w / 2, y);
  cairo_line_to(cr, x + w / 2, y + h);
  Source(cr, InkColour, 0.6);
  cairo_set_line_width(cr, 0.4);
  cairo_stroke(cr);
}

void WaterTank(cairo_t* cr, double x, double y, double r) {
  // The offset is fixed and does not scale with r. It is much longer than a vent's 0.8 and 1.0,
  // which makes the tank look taller.
  Circle(cr, x + 2.2, y + 2.9, r);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  Circle(cr, x, y, r);
  FillInk(cr, Palette::Hex(0x9a6a42), 0.8);
  Circle(cr, x, y, r * 0.72);
  Source(cr, Palette::Hex(0xb7845a));
  cairo_fill_preserve(cr);
  Ink(cr, 0.4, 0.6);
  // The highlight reaches about 0.6 r from the centre, so it stays on the inner disc of 0.72 r.
  Circle(cr, x - r * 0.25, y - r * 0.25, r * 0.25);
  Source(cr, Palette::Hex(0xd9a878), 0.8);
  cairo_fill(cr);
}

namespace {

// A helicopter landing pad: a yellow ring and a white H.
void Helipad(cairo_t* cr, double bx, double by, double bw, double bh) {
  // Half the shorter side keeps the pad inside the rectangle, and the 0.5 leaves room for its
  // outline. A 20 by 24 area gives r = 9.5.
  const double r = std::min(bw, bh) / 2 - 0.5;
  const double hx = bx + bw / 2, hy = by + bh / 2;
  Circle(cr, hx, hy, r);
  FillInk(cr, Palette::Hex(0x4b5058), 0.8);
  Circle(cr, hx, hy, r * 0.8);
  Source(cr, Palette::Hex(0xf2c12e));
  cairo_set_line_width(cr, r * 0.08);
  cairo_stroke(cr);
  // The H is 6u wide and 7u high, so its corners lie about 0.55 r from the centre, clear of the
  // ring at 0.8 r. The crossbar spans exactly the gap between the uprights, from -1.4u to 1.4u.
  const double u = r * 0.12;
  cairo_rectangle(cr, hx - 3 * u, hy - 3.5 * u, 1.6 * u, 7 * u);
  cairo_rectangle(cr, hx + 1.4 * u, hy - 3.5 * u, 1.6 * u, 7 * u);
  cairo_rectangle(cr, hx - 1.4 * u, hy - 0.7 * u, 2.8 * u, 1.4 * u);
  Source(cr, Palette::Hex(0xf7f3ea));
  cairo_fill(cr);
}

// A roof garden of round shrubs with a wooden deck path across it.
void RoofGarden(cairo_t* cr, double bx, double by, double bw, double bh, ArtRandom& rng) {
  RoundRect(cr, bx, by, bw, bh, 1.5);
  FillInk(cr, Palette::Hex(0x7fb84a), 0.7);
  // One shrub for every 14 square units, so 20 by 14 gives 20. Centres stay 2 inside the edge,
  // which lets the largest shrubs, of radius 2.6, lean slightly over it. Sides under 4 would turn
  // the ranges inside out.
  for (int i = 0, n = static_cast<int>(bw * bh / 14); i < n; ++i) {
    const double gx = rng.Uniform(bx + 2, bx + bw - 2), gy = rng.Uniform(by + 2, by + bh - 2);
    const double gr = rng.Uniform(1.4, 2.6);
    Circle(cr, gx + 0.6, gy + 0.8, gr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.2);
    cairo_fill(cr);
    Circle(cr, gx, gy, gr);
    FillInk(cr, rng.Chance(0.5) ? Palette::Hex(0x4f9a34) : Palette::Hex(0x66ad3f), 0.4);
    Circle(cr, gx - gr * 0.3, gy - gr * 0.3, gr * 0.4);
    Source(cr, Palette::Hex(0x9fd466), 0.8);
    cairo_fill(cr);
  }
  // A wooden deck path across the garden.
  cairo_rectangle(cr, bx, by + bh / 2 - 1.5, bw, 3);
  FillInk(cr, Palette::Hex(0xc49a64), 0.4);
}

// A rooftop pool on a timber deck, with loungers.
void RoofPool(cairo_t* cr, double bx, double by, double bw, double bh) {
  RoundRect(cr, bx, by, bw, bh, 1.2);
  FillInk(cr, Palette::Hex(0xc9a070), 0.7);
  for (double dx = bx + 2; dx < bx + bw; dx += 2) {
    cairo_move_to(cr, dx, by + 0.5);
    cairo_line_to(cr, dx, by + bh - 0.5);
  }
  Source(cr, Palette::Hex(0x9a7650), 0.6);
  cairo_set_line_width(cr, 0.3);
  cairo_stroke(cr);
  // Leaves 3 of deck on the left and 5 on the right, where the loungers stand. With bw = 24 the
  // pool runs from 3 to 19 and the loungers from 20 to 22.6.
  const double pw = bw - 8, ph = bh - 7;
  RoundRect(cr, bx + 3, by + 2.5, pw, ph, 1.6);
  FillWater(cr, bx, by, bx + pw, by + ph, {0.50, 0.86, 0.95}, {0.18, 0.56, 0.80});
  Ink(cr, 0.6);
  cairo_move_to(cr, bx + 5, by + 5);
  cairo_curve_to(cr, bx + 6.5, by + 4, bx + 8, by + 6, bx + 9.5, by + 5);
  Source(cr, Palette::Hex(0xe4f8ff), 0.9);
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
  // A lounger is placed only if it ends more than 2 above the lower edge. A height of 20 fits two,
  // and anything above 14 fits at least one.
  for (double ly = by + 3; ly + 5 < by + bh - 2; ly += 6) {
    RoundRect(cr, bx + bw - 4, ly, 2.6, 5, 0.8);
    FillInk(cr, Palette::Hex(0xf4efe2), 0.4);
  }
}

// A glass pyramid over an atrium: four panes, lit from the upper left.
void GlassPyramid(cairo_t* cr, double bx, double by, double bw, double bh) {
  const double mx = bx + bw / 2, my = by + bh / 2;
  const Rgba glass[4] = {Palette::Hex(0xa9d6f0), Palette::Hex(0x5d93bd), Palette::Hex(0x3f6f99),
                         Palette::Hex(0x7fb4d9)};
  // The first corner is repeated at the end so that pane f can use corners f and f + 1. The panes
  // run top, right, bottom, left, matching the order of the glass colours.
  const double px[5] = {bx, bx + bw, bx + bw, bx, bx};
  const double py[5] = {by, by, by + bh, by + bh, by};
  cairo_rectangle(cr, bx + 1.5, by + 2, bw, bh);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  for (int f = 0; f < 4; ++f) {
    cairo_move_to(cr, px[f], py[f]);
    cairo_line_to(cr, px[f + 1], py[f + 1]);
    cairo_line_to(cr, mx, my);
    cairo_close_path(cr);
    Source(cr, glass[f]);
    cairo_fill(cr);
  }
  // Gives frames at 0.25, 0.5 and 0.75 of the size. The limit leaves out the full-size frame,
  // which is inked last as the outline. The frames and the diagonals share one stroke.
  for (double t = 0.25; t < 0.99; t += 0.25) {
    cairo_rectangle(cr, mx - bw / 2 * t, my - bh / 2 * t, bw * t, bh * t);
  }
  cairo_move_to(cr, bx, by);
  cairo_line_to(cr, bx + bw, by + bh);
  cairo_move_to(cr, bx + bw, by);
  cairo_line_to(cr, bx, by + bh);
  Source(cr, Palette::Hex(0x2c4a66), 0.6);
  cairo_set_line_width(cr, 0.4);
  cairo_stroke(cr);
  cairo_move_to(cr, bx + bw * 0.18, by + bh * 0.1);
  cairo_line_to(cr, bx + bw * 0.42, by + bh * 0.1);
  Source(cr, Palette::Hex(0xf2fbff), 0.8);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  cairo_rectangle(cr, bx, by, bw, bh);
  Ink(cr, 0.8);
}

// A lift machine room: a raised box in the roof's colours with a vent on top.
void LiftRoom(cairo_t* cr, double bx, double by, double bw, double bh, Rgba rim, Rgba roof) {
  cairo_rectangle(cr, bx + 2.4, by + 3.2, bw, bh);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  cairo_rectangle(cr, bx, by, bw, bh);
  FillInk(cr, Lighter(rim, 0.1), 0.8);
  // Inset by 1.2 on each side, so the rim colour stays visible as a border; both sides must be
  // longer than 2.4.
  cairo_rectangle(cr, bx + 1.2, by + 1.2, bw - 2.4, bh - 2.4);
  Source(cr, Darker(roof, 0.05));
  cairo_fill(cr);
  Vent(cr, bx + bw / 2, by + bh / 2, 1.8);
}

}  // namespace

void RooftopFeature(cairo_t* cr, double bx, double by, double bw, double bh, Rgba rim, Rgba roof,
                    ArtRandom& rng) {
  // The number 2 has no branch of its own, and 0 or 4 on too small an area also ends in the lift
  // room: a 16 by 16 roof drawing 0 gets no helipad. The garden draws further numbers from rng, so
  // the caller's later random values depend on the choice made here.
  const int feature = rng.Int(0, 4);
  if (feature == 0 && bw > 18 && bh > 18) {
    Helipad(cr, bx, by, bw, bh);
  } else if (feature == 1) {
    RoofGarden(cr, bx, by, bw, bh, rng);
  } else if (feature == 4 && bw > 20 && bh > 14) {
    RoofPool(cr, bx, by, bw, bh);
  } else if (feature == 3) {
    GlassPyramid(cr, bx, by, bw, bh);
  } else {
    LiftRoom(cr, bx, by, bw, bh, rim, roof);
  }
}
