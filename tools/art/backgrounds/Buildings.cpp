/*
 * Adds roofs and awnings to a ShadowScene as drawing callbacks instead of painting them at once. A
 * callback is run with a pass: for Shadow it lays down a silhouette and returns, otherwise it
 * paints the body from the large surfaces up to the outline. The callbacks hold copies of their
 * arguments, because they run after the adding function has returned. Roofs build their random
 * generator from the seed inside the callback, so a run starts from the same state whatever ran
 * before it.
 */
#include "Buildings.h"

#include <algorithm>
#include <cstddef>

#include "ArtRandom.h"
#include "Drawing.h"
#include "RooftopPlant.h"

const std::vector<RoofColours> HouseRoofs{
    {Palette::Hex(0xe07a52), Palette::Hex(0xc65a38), Palette::Hex(0x9c3f26)},  // terracotta
    {Palette::Hex(0x8494b0), Palette::Hex(0x62718f), Palette::Hex(0x46536e)},  // slate blue
    {Palette::Hex(0xb58a5e), Palette::Hex(0x936a42), Palette::Hex(0x6e4c2e)},  // brown shingle
    {Palette::Hex(0x88a86a), Palette::Hex(0x6a8a4e), Palette::Hex(0x4e6a38)},  // green tin
    {Palette::Hex(0xd9a25a), Palette::Hex(0xb9813c), Palette::Hex(0x8e5f28)},  // ochre
};

const std::vector<Rgba> WarehouseSheets{Palette::Hex(0xaab8c2), Palette::Hex(0xc9c2b2), Palette::Hex(0x8fae9a),
                                         Palette::Hex(0xb9a48e)};

namespace {

// Lines across one facet: shingle courses.
void Courses(cairo_t* cr, double x0, double y0, double x1, double y1, bool horizontal, double step,
             Rgba colour) {
  // Lines start one step inside the facet and stop before its far edge, which leaves the edges to
  // the outlines. They span the whole box given, so for a facet that is not a rectangle the caller
  // must set a clip first. All lines are gathered into one path and stroked once.
  if (horizontal) {
    for (double y = y0 + step; y < y1; y += step) {
      cairo_move_to(cr, x0, y);
      cairo_line_to(cr, x1, y);
    }
  } else {
    for (double x = x0 + step; x < x1; x += step) {
      cairo_move_to(cr, x, y0);
      cairo_line_to(cr, x, y1);
    }
  }
  Source(cr, colour, 0.45);
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
}

void Chimney(cairo_t* cr, ScenePass pass, double x, double y) {
  // The chimney's own shadow falls on the roof, so it is painted in the body pass as a dark square
  // moved by (1.2, 1.6), not in the shadow pass.
  if (pass == ScenePass::Shadow) return;
  cairo_rectangle(cr, x + 1.2, y + 1.6, 4, 4);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  cairo_rectangle(cr, x, y, 4, 4);
  FillInk(cr, Palette::Hex(0xa8553a), 0.7);
  cairo_rectangle(cr, x + 1, y + 1, 2, 2);
  Source(cr, Palette::Hex(0x2a1c14));
  cairo_fill(cr);
}

}  // namespace

void AddHouseRoof(ShadowScene& scene, double x, double y, double w, double h, const RoofColours& c,
                  bool hipped, std::uint32_t seed) {
  // The capture by value also copies the RoofColours behind the reference, so the caller's object
  // need not outlive this call.
  scene.Add([=](cairo_t* cr, ScenePass pass) {
    ArtRandom rng(seed);
    const double cx = x + w * rng.Uniform(0.2, 0.7), cy = y + h * rng.Uniform(0.12, 0.3);
    // The random test stands before the size test, so a number is used up whatever the roof's size
    // and the solar choice does not shift with the width. The limit of 18 keeps the chimney on the
    // roof: its left edge stays below 0.7 × 18 = 12.6, and its shadow ends 5.2 further on, below
    // 17.8.
    const bool chimney = rng.Chance(0.7) && w >= 18;
    const bool solar = rng.Chance(0.35) && w >= 30 && h >= 20;
    if (pass == ScenePass::Shadow) {
      RectShadow(cr, x, y, w, h, 6);
      return;
    }
    const double ym = y + h / 2;
    const Rgba courses = Darker(c.dark, 0.4);
    if (hipped) {
      // How far the ridge ends lie in from the short sides. A 40 × 24 roof gives 12, so the ridge
      // runs from x + 12 to x + 28 and the hips are at 45 degrees in plan. When the roof is deeper
      // than it is wide, w / 2 wins and the ridge shrinks to a point instead of crossing over
      // itself.
      const double in = std::min(h / 2, w / 2);
      // Upper facet, lit.
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + w, y);
      cairo_line_to(cr, x + w - in, ym);
      cairo_line_to(cr, x + in, ym);
      cairo_close_path(cr);
      Source(cr, c.light);
      cairo_fill_preserve(cr);
      cairo_save(cr);
      // The path kept by the fill becomes the clip, which trims the course lines to the sloping
      // facet. The restore lifts the clip again; without it the next facet would be cut to this
      // one. The other three facets repeat the same steps.
      cairo_clip(cr);
      Courses(cr, x, y, x + w, ym, true, 2.2, courses);
      cairo_restore(cr);
      // Lower facet, in shade.
      cairo_move_to(cr, x, y + h);
      cairo_line_to(cr, x + in, ym);
      cairo_line_to(cr, x + w - in, ym);
      cairo_line_to(cr, x + w, y + h);
      cairo_close_path(cr);
      Source(cr, c.dark);
      cairo_fill_preserve(cr);
      cairo_save(cr);
      cairo_clip(cr);
      Courses(cr, x, ym, x + w, y + h, true, 2.2, courses);
      cairo_restore(cr);
      // Ends.
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + in, ym);
      cairo_line_to(cr, x, y + h);
      cairo_close_path(cr);
      Source(cr, Palette::Mix(c.light, c.mid, 0.5));
      cairo_fill_preserve(cr);
      cairo_save(cr);
      cairo_clip(cr);
      Courses(cr, x, y, x + in, y + h, false, 2.2, courses);
      cairo_restore(cr);
      cairo_move_to(cr, x + w, y);
      cairo_line_to(cr, x + w, y + h);
      cairo_line_to(cr, x + w - in, ym);
      cairo_close_path(cr);
      Source(cr, Palette::Mix(c.mid, c.dark, 0.4));
      cairo_fill_preserve(cr);
      cairo_save(cr);
      cairo_clip(cr);
      Courses(cr, x + w - in, y, x + w, y + h, false, 2.2, courses);
      cairo_restore(cr);
      // Hips and ridge.
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + in, ym);
      cairo_line_to(cr, x + w - in, ym);
      cairo_line_to(cr, x + w, y);
      cairo_move_to(cr, x, y + h);
      cairo_line_to(cr, x + in, ym);
      cairo_move_to(cr, x + w - in, ym);
      cairo_line_to(cr, x + w, y + h);
      Ink(cr, 0.6, 0.85);
      // The highlight lies half a unit above the ridge, on the lit facet, so it does not cover the
      // dark ridge line.
      cairo_move_to(cr, x + in, ym - 0.5);
      cairo_line_to(cr, x + w - in, ym - 0.5);
      Source(cr, Lighter(c.light, 0.4), 0.8);
      cairo_set_line_width(cr, 0.5);
      cairo_stroke(cr);
    } else {
      // The two gable facets are rectangles, so the courses need no clip and one call covers both
      // slopes.
      cairo_rectangle(cr, x, y, w, h / 2);
      Source(cr, c.light);
      cairo_fill(cr);
      cairo_rectangle(cr, x, ym, w, h / 2);
      Source(cr, c.dark);
      cairo_fill(cr);
      Courses(cr, x, y, x + w, y + h, true, 2.2, courses);
      // Tile columns on the lit side.
      Courses(cr, x, y, x + w, ym, false, 3.0, courses);
      cairo_move_to(cr, x, ym);
      cairo_line_to(cr, x + w, ym);
      Ink(cr, 0.8);
      cairo_move_to(cr, x, ym - 0.6);
      cairo_line_to(cr, x + w, ym - 0.6);
      Source(cr, Lighter(c.light, 0.45), 0.8);
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
    }
    if (solar) {
      // The panel stays on the upper slope: it starts at 0.12 h and ends at 0.40 h, above the
      // ridge at 0.50 h. Its width stops growing at 16, reached when w = 40. On a gabled roof it
      // moves right by 0.15 w, while on a hipped one it stays centred.
      const double pw = std::min(w * 0.4, 16.0), ph = h * 0.28;
      const double px = x + w * 0.5 - pw / 2 + (hipped ? 0 : w * 0.15), py = y + h * 0.12;
      cairo_rectangle(cr, px, py, pw, ph);
      FillInk(cr, Palette::Hex(0x2f4f7a), 0.6);
      // Draws the three inner dividers; a panel 12 wide gets them at 3, 6 and 9. The margin of 0.1
      // stops rounding from adding a fourth line on the right edge.
      for (double gx = px + pw / 4; gx < px + pw - 0.1; gx += pw / 4) {
        cairo_move_to(cr, gx, py);
        cairo_line_to(cr, gx, py + ph);
      }
      cairo_move_to(cr, px, py + ph / 2);
      cairo_line_to(cr, px + pw, py + ph / 2);
      Source(cr, Palette::Hex(0x8fb3dd), 0.7);
      cairo_set_line_width(cr, 0.35);
      cairo_stroke(cr);
    } else if (chimney) {
      Chimney(cr, pass, cx, cy);
    }
    cairo_rectangle(cr, x, y, w, h);
    Ink(cr, 1.1);
  });
}

void AddFlatRoof(ShadowScene& scene, double x, double y, double w, double h, FlatRoofStyle style,
                 std::uint32_t seed) {
  // The style is captured by value, so a caller may change or reuse its own copy afterwards.
  // Gravel, seams and plant then draw from one generator in turn: changing the number of draws in
  // an earlier step also rearranges the later ones.
  scene.Add([=](cairo_t* cr, ScenePass pass) {
    if (pass == ScenePass::Shadow) {
      RectShadow(cr, x, y, w, h, style.height);
      return;
    }
    ArtRandom rng(seed);
    cairo_rectangle(cr, x, y, w, h);
    Source(cr, style.rim);
    cairo_fill(cr);
    const double p = 1.8;
    cairo_rectangle(cr, x + p, y + p, w - 2 * p, h - 2 * p);
    Source(cr, style.roof);
    cairo_fill_preserve(cr);
    Ink(cr, 0.5, 0.7);
    // The parapet shades the roof along its upper and left inner sides.
    cairo_move_to(cr, x + p, y + h - p);
    cairo_line_to(cr, x + p, y + p);
    cairo_line_to(cr, x + w - p, y + p);
    cairo_line_to(cr, x + w - p, y + p + 1.6);
    cairo_line_to(cr, x + p + 1.6, y + p + 1.6);
    cairo_line_to(cr, x + p + 1.6, y + h - p);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.16);
    cairo_fill(cr);
    // Gravel.
    cairo_save(cr);
    cairo_rectangle(cr, x + p, y + p, w - 2 * p, h - 2 * p);
    cairo_clip(cr);
    // One stone for 5 square units, so a 60 × 40 roof gets 480. Centres are spread over the whole
    // footprint, and the clip removes what lands on the parapet.
    for (int i = 0, n = static_cast<int>(w * h / 5); i < n; ++i) {
      Circle(cr, rng.Uniform(x, x + w), rng.Uniform(y, y + h), rng.Uniform(0.2, 0.4));
      Source(cr, rng.Chance(0.5) ? Darker(style.roof, 0.3) : Lighter(style.roof, 0.3), 0.35);
      cairo_fill(cr);
    }
    // Roof membrane seams.
    if (style.detail >= 1) {
      for (double sx = x + p + rng.Uniform(6, 10); sx < x + w - p; sx += rng.Uniform(8, 12)) {
        cairo_move_to(cr, sx, y + p);
        cairo_line_to(cr, sx, y + h - p);
      }
      Source(cr, Darker(style.roof, 0.2), 0.35);
      cairo_set_line_width(cr, 0.4);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Rooftop plant, laid out on a grid of cells so that no two units overlap.
    const double ix = x + p + 1.5, iy = y + p + 1.5, iw = w - 2 * p - 3, ih = h - 2 * p - 3;
    if (style.detail >= 1 && iw > 10 && ih > 8) {
      const double cellW = 12.5, cellH = 10.5;
      // The cell count is rounded down and the cells are then stretched to fill the space: iw = 40
      // gives 3 columns of 13.3, not 12.5 with a strip left over. The max keeps one column and one
      // row where the space is smaller than a nominal cell, so the divisions below are never by
      // zero.
      const int cols = std::max(1, static_cast<int>(iw / cellW));
      const int rows = std::max(1, static_cast<int>(ih / cellH));
      const double cw = iw / cols, ch = ih / rows;
      std::vector<char> used(static_cast<std::size_t>(cols * rows), 0);
      auto cell = [&](int c, int r) -> char& { return used[static_cast<std::size_t>(r * cols + c)]; };
      // The block is 2 or 3 cells a side but leaves at least one column and one row free. With 3
      // columns it is 2 wide and starts at column 0 or 1. Its cells are marked as used before the
      // feature is drawn, so the loop below skips them.
      if (style.detail >= 2 && cols >= 3 && rows >= 3) {
        // A big feature taking a block of cells: helipad, roof garden or lift machine room.
        const int bc = std::min(cols - 1, rng.Int(2, 3)), br = std::min(rows - 1, rng.Int(2, 3));
        const int c0 = rng.Int(0, cols - bc), r0 = rng.Int(0, rows - br);
        for (int r = r0; r < r0 + br; ++r)
          for (int c = c0; c < c0 + bc; ++c) cell(c, r) = 1;
        const double bx = ix + c0 * cw + 1, by = iy + r0 * ch + 1;
        const double bw = bc * cw - 2, bh = br * ch - 2;
        RooftopFeature(cr, bx, by, bw, bh, style.rim, style.roof, rng);
      }
      bool tank = false;
      const double fill = 0.3;
      for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
          if (cell(c, r) || !rng.Chance(fill)) continue;
          const double ux = ix + c * cw + cw / 2, uy = iy + r * ch + ch / 2;
          int kind = rng.Int(0, style.detail >= 2 ? 3 : 2);
          // A roof gets one water tank at most; a later draw of the tank becomes an air
          // conditioner.
          if (kind == 3 && tank) kind = 0;
          if (kind == 0) AirConditioner(cr, ux - 3.5, uy - 2.75);
          else if (kind == 1) Vent(cr, ux, uy, 1.6);
          else if (kind == 2) Skylight(cr, ux - 4, uy - 2.5, 8, 5);
          else {
            // The radius keeps half a unit to the cell's border: a cell 9 high limits it to 4,
            // while larger cells reach the cap of 4.2.
            WaterTank(cr, ux, uy, std::min({4.2, cw / 2 - 0.5, ch / 2 - 0.5}));
            tank = true;
          }
        }
      }
    }
    cairo_rectangle(cr, x, y, w, h);
    Ink(cr, 1.1);
    // Lit top edge of the parapet.
    cairo_move_to(cr, x + 0.8, y + h - 0.8);
    cairo_line_to(cr, x + 0.8, y + 0.8);
    cairo_line_to(cr, x + w - 0.8, y + 0.8);
    Source(cr, Lighter(style.rim, 0.5), 0.8);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
  });
}

void AddAwning(ShadowScene& scene, double x, double y, double w, double depth, bool facesDown, Rgba a,
               Rgba b) {
  scene.Add([=](cairo_t* cr, ScenePass pass) {
    // y0 is the upper side of the awning and edge its front. With y = 100 and depth = 6, an awning
    // facing down has y0 = 100 and edge = 106; one facing up has 94 for both, and its back lies at
    // y0 + depth = 100.
    const double y0 = facesDown ? y : y - depth;
    const double edge = facesDown ? y + depth : y - depth;
    auto outline = [&](double ox, double oy) {
      cairo_move_to(cr, x + ox, (facesDown ? y0 : y0 + depth) + oy);
      // Scallops are about 4 wide and at least two: w = 30 gives 7 of about 4.29. The stripes
      // further down use the same formula, so a scallop matches a stripe; change both together.
      const int n = std::max(2, static_cast<int>(w / 4));
      const double step = w / n;
      cairo_line_to(cr, x + ox, edge + oy);
      for (int i = 0; i < n; ++i) {
        const double xa = x + ox + i * step;
        cairo_curve_to(cr, xa + step * 0.2, edge + oy + (facesDown ? 1.4 : -1.4), xa + step * 0.8,
                       edge + oy + (facesDown ? 1.4 : -1.4), xa + step, edge + oy);
      }
      cairo_line_to(cr, x + ox + w, (facesDown ? y0 : y0 + depth) + oy);
      cairo_close_path(cr);
    };
    if (pass == ScenePass::Shadow) {
      outline(2.2, 2.9);
      ShadowFill(cr);
      return;
    }
    outline(0, 0);
    // The clip below uses up the current path, so a copy is kept for the outline. The copy belongs
    // to this code and has to be destroyed after use.
    cairo_path_t* path = cairo_copy_path(cr);
    Source(cr, a);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    const int stripes = std::max(2, static_cast<int>(w / 4));
    const double step = w / stripes;
    // Colour a already fills the shape, so b goes on the odd stripes alone. The two extra units at
    // both ends cover the scallops, which bulge out by less than 1.4, and the clip trims the rest.
    for (int i = 1; i < stripes; i += 2) {
      cairo_rectangle(cr, x + i * step, y0 - 2, step, depth + 4);
    }
    Source(cr, b);
    cairo_fill(cr);
    // Canvas slopes down towards the front: darker there.
    cairo_pattern_t* grad = cairo_pattern_create_linear(0, facesDown ? y : y, 0, edge);
    cairo_pattern_add_color_stop_rgba(grad, 0, 1, 1, 1, 0.18);
    cairo_pattern_add_color_stop_rgba(grad, 1, 0, 0, 0, 0.18);
    cairo_set_source(cr, grad);
    // Paint has no shape of its own; the clip confines the shading to the awning.
    cairo_paint(cr);
    cairo_pattern_destroy(grad);
    cairo_restore(cr);
    // The outline comes after the restore, since the clip would cut away the outer half of its
    // line.
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    Ink(cr, 0.9);
  });
}


void AddWarehouseRoof(ShadowScene& scene, double x, double y, double w, double h, Rgba sheet,
                      std::uint32_t seed) {
  scene.Add([=](cairo_t* cr, ScenePass pass) {
    if (pass == ScenePass::Shadow) {
      RectShadow(cr, x, y, w, h, 8);
      return;
    }
    ArtRandom rng(seed);
    // The ridge lies halfway down up to h = 56 and stays 28 from the top beyond that: h = 100
    // gives slopes of 28 and 72.
    const double ym = y + std::min(h / 2, 28.0);
    cairo_rectangle(cr, x, y, w, ym - y);
    Source(cr, Lighter(sheet, 0.15));
    cairo_fill(cr);
    cairo_rectangle(cr, x, ym, w, y + h - ym);
    Source(cr, Darker(sheet, 0.15));
    cairo_fill(cr);
    for (double cx = x + 1.6; cx < x + w; cx += 1.6) {
      cairo_move_to(cr, cx, y);
      cairo_line_to(cr, cx, y + h);
    }
    Source(cr, Darker(sheet, 0.35), 0.35);
    cairo_set_line_width(cr, 0.4);
    cairo_stroke(cr);
    for (double lx = x + rng.Uniform(8, 14); lx < x + w - 8; lx += rng.Uniform(16, 22)) {
      for (double ly : {y + 4, ym + 4}) {
        // A strip is 20 long unless that would bring it closer than 2 to the lower edge. With h =
        // 40 the second one starts at 24 and is cut to 14, ending at 38.
        cairo_rectangle(cr, lx, ly, 5, std::min(20.0, y + h - ly - 2));
        Source(cr, Palette::Hex(0xe9f1e6), 0.75);
        cairo_fill_preserve(cr);
        Ink(cr, 0.4, 0.6);
      }
    }
    cairo_move_to(cr, x, ym);
    cairo_line_to(cr, x + w, ym);
    Ink(cr, 0.8);
    // The ventilators stand on the ridge and are drawn after its line, so they cover it.
    for (double vx = x + 10; vx < x + w - 6; vx += 20) Vent(cr, vx, ym, 1.7);
    cairo_rectangle(cr, x, y, w, h);
    Ink(cr, 1.1);
  });
}
