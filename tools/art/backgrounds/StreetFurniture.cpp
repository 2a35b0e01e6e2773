/*
 * Builds small objects seen from above out of flat shapes stacked from the lowest layer up, since
 * each later shape covers the one before. The functions that take a cairo context paint at once,
 * so their call order decides what lies on top; AddParasol only stores a callback that paints when
 * the scene is drawn. Shadows fall down and to the right, farther for the lamp arm (3.2, 4.2) than
 * for the mailbox (0.8, 1.1).
 */
#include "StreetFurniture.h"

#include <cmath>

#include "Drawing.h"

// The callback captures position, radius and colours by value because it runs after this function
// has returned.
void AddParasol(ShadowScene& scene, double x, double y, double r, Rgba a, Rgba b) {
  scene.Add([=](cairo_t* cr, ScenePass pass) {
    const int n = 8;
    auto shape = [&](double ox, double oy) {
      for (int i = 0; i < n; ++i) {
        // The extra Pi / 8 turns the octagon so that flat edges face the axes. The panels below
        // use the same offset, so their seams end on the outline's corners.
        const double ang = i * 2 * Pi / n + Pi / 8;
        const double px = x + ox + std::cos(ang) * r, py = y + oy + std::sin(ang) * r;
        if (i == 0) cairo_move_to(cr, px, py);
        else cairo_line_to(cr, px, py);
      }
      cairo_close_path(cr);
    };
    if (pass == ScenePass::Shadow) {
      shape(2.5, 3.3);
      ShadowFill(cr);
      return;
    }
    for (int i = 0; i < n; ++i) {
      const double a0 = i * 2 * Pi / n + Pi / 8, a1 = a0 + 2 * Pi / n;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + std::cos(a0) * r, y + std::sin(a0) * r);
      cairo_line_to(cr, x + std::cos(a1) * r, y + std::sin(a1) * r);
      cairo_close_path(cr);
      Rgba c = (i % 2) ? b : a;
      // With y growing downwards the upper left lies at 225 degrees. Panel 4 is centred there,
      // giving cos(360) = 1 and the full 0.18 lightening; panel 0, centred at 45 degrees, gets -1
      // and is darkened by as much.
      const double lit = std::cos((a0 + a1) / 2 + Pi * 0.75);  // facing the upper left
      c = lit > 0 ? Lighter(c, lit * 0.18) : Darker(c, -lit * 0.18);
      Source(cr, c);
      cairo_fill(cr);
    }
    for (int i = 0; i < n; ++i) {
      const double ang = i * 2 * Pi / n + Pi / 8;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + std::cos(ang) * r, y + std::sin(ang) * r);
    }
    Ink(cr, 0.4, 0.6);
    shape(0, 0);
    Ink(cr, 0.8);
    Circle(cr, x, y, 0.9);
    FillInk(cr, Palette::Hex(0xf5e9c8), 0.4);
  });
}

void Hydrant(cairo_t* cr, double x, double y) {
  Circle(cr, x + 1.0, y + 1.3, 1.6);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  cairo_rectangle(cr, x - 2.4, y - 0.6, 4.8, 1.2);
  FillInk(cr, Palette::Hex(0xc8302a), 0.4);
  Circle(cr, x, y, 1.6);
  FillInk(cr, Palette::Hex(0xe2423a), 0.6);
  Circle(cr, x - 0.4, y - 0.4, 0.5);
  Source(cr, Palette::Hex(0xff9a8a));
  cairo_fill(cr);
}

void Bin(cairo_t* cr, double x, double y, Rgba c) {
  Circle(cr, x + 1.2, y + 1.6, 2.2);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  Circle(cr, x, y, 2.2);
  FillInk(cr, c, 0.6);
  Circle(cr, x, y, 1.3);
  Source(cr, Darker(c, 0.35));
  cairo_fill(cr);
}

void Bench(cairo_t* cr, double x, double y, double w) {
  cairo_rectangle(cr, x + 1.2, y + 1.6, w, 3.6);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
  cairo_fill(cr);
  cairo_rectangle(cr, x, y, w, 3.6);
  FillInk(cr, Palette::Hex(0xa8713f), 0.6);
  // Lines fall at y + 1.2 and y + 2.4, splitting the 3.6 depth into three equal slats; y + 3.6
  // would be the edge and fails the test.
  for (double sy = y + 1.2; sy < y + 3.5; sy += 1.2) {
    cairo_move_to(cr, x, sy);
    cairo_line_to(cr, x + w, sy);
  }
  Source(cr, Palette::Hex(0x6e4524), 0.8);
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
}

void StreetLamp(cairo_t* cr, double x, double y, double armLen) {
  const double dy = armLen;
  cairo_move_to(cr, x + 3.2, y + 4.2);
  cairo_line_to(cr, x + 3.2, y + 4.2 + dy);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y + dy);
  // The arm is drawn twice: the 0.7 grey line over this 1.5 ink line leaves 0.4 of outline on each
  // side.
  Ink(cr, 1.5);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y + dy);
  Source(cr, Palette::Hex(0x6c7480));
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  const double hy = y + dy;
  // The head overlaps the arm's end by 0.8 in either direction. From y = 100, an arm of 4.5 ends
  // at 104.5 with the head from 103.7 to 107.3; an arm of -4.5 ends at 95.5 with the head from
  // 92.7 to 96.3.
  RoundRect(cr, x - 1.8, hy - (dy > 0 ? 0 : 3.6) - (dy > 0 ? 0.8 : -0.8), 3.6, 3.6, 1.2);
  FillInk(cr, Palette::Hex(0xfff1b3), 0.6);
  Circle(cr, x, y, 1.4);
  FillInk(cr, Palette::Hex(0x59616c), 0.6);
}

void BikeRack(cairo_t* cr, double x, double y, int bikes, Rgba frame) {
  for (int i = 0; i < bikes; ++i) {
    // x is the centre of the first bicycle. Handlebars 2.4 wide at a 3.2 pitch leave 0.8 between
    // neighbours.
    const double bx = x + i * 3.2;
    cairo_move_to(cr, bx, y - 3);
    cairo_line_to(cr, bx, y + 3);
    Ink(cr, 1.4);
    cairo_move_to(cr, bx, y - 3);
    cairo_line_to(cr, bx, y + 3);
    Source(cr, frame);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    cairo_move_to(cr, bx - 1.2, y - 1.6);
    cairo_line_to(cr, bx + 1.2, y - 1.6);
    Ink(cr, 0.5);
  }
}

void Scooter(cairo_t* cr, double x, double y, Rgba paint) {
  RoundRect(cr, x - 1.2 + 1.0, y - 4 + 1.3, 2.4, 8, 1.2);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  // This dark strip is 9.2 long under a body of 6, so 1.6 shows at each end as the wheels.
  RoundRect(cr, x - 0.6, y - 4.6, 1.2, 9.2, 0.6);
  FillInk(cr, Palette::Hex(0x2a2a2e), 0.4);
  RoundRect(cr, x - 1.5, y - 3, 3, 6, 1.4);
  FillInk(cr, paint, 0.6);
  RoundRect(cr, x - 0.9, y - 0.2, 1.8, 2.8, 0.8);
  FillInk(cr, Palette::Hex(0x3a2a20), 0.4);
  cairo_move_to(cr, x - 2.2, y - 3.2);
  cairo_line_to(cr, x + 2.2, y - 3.2);
  Ink(cr, 0.7);
  Circle(cr, x, y - 3.6, 0.5);
  Source(cr, Palette::Hex(0xfff6b0));
  cairo_fill(cr);
}

void Mailbox(cairo_t* cr, double x, double y, Rgba c) {
  cairo_rectangle(cr, x + 0.8, y + 1.1, 2.4, 3.6);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  RoundRect(cr, x - 1.2, y - 1.8, 2.4, 3.6, 1.1);
  FillInk(cr, c, 0.5);
}
