/*
 * Paints the grass and the road first, then covers the outer grass with two bands of fields, a
 * farm track and the median. The fields lambda does most of the work: it walks from left to right,
 * paints each field at once, and queues hedges, trees, bales and roofs in the shared scenes. Its
 * flags outlive a single call, so the two bands together get at most one farmyard and one pond.
 * The queued groups are drawn at the end, with the guard rails between the marker posts and the
 * shrubs.
 */
#include "Highway.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ArtRandom.h"
#include "Barriers.h"
#include "Buildings.h"
#include "Drawing.h"
#include "Ground.h"
#include "Plants.h"
#include "Road.h"
#include "ShadowScene.h"

void DrawHighway(cairo_t* cr, const std::vector<LaneMark>& lanes) {
  const RoadPlan plan = PlanRoad(lanes);
  const double shoulder = 4.5;
  const double roadTop = plan.top - shoulder, roadBottom = plan.bottom + shoulder;
  const RoadStyle style{Palette::Hex(0x5c5a58), Palette::Hex(0x8cbf4e), true, true};
  const Rgba verge = Palette::Hex(0x8cc152);

  Lawn(cr, 0, roadTop, verge, 51, false);
  Lawn(cr, roadBottom, SceneHeight, verge, 52, false);
  DrawRoadSurface(cr, lanes, plan, roadTop, roadBottom, style, 53);
  // Gravel edge where the asphalt meets the verge.
  for (double edge : {roadTop, roadBottom}) {
    // The strip straddles the edge, 1 on the grass and 1 on the asphalt, so it must follow both.
    cairo_rectangle(cr, -1, edge - 1.0, SceneWidth + 2, 2.0);
    Source(cr, Palette::Hex(0x9c9586));
    cairo_fill(cr);
  }

  ArtRandom rng(5050);
  ShadowScene ground, shrubs, trees;

  // Fields beyond the verges: a patchwork divided by hedgerows.
  const std::vector<Rgba> crops{Palette::Hex(0xd9b94e), Palette::Hex(0x9cc45a), Palette::Hex(0xb98a52),
                                Palette::Hex(0x7fb04a), Palette::Hex(0xe0c878)};
  // farm and pond mean that a field has been chosen, farmDrawn and pondDrawn that the feature has
  // been painted. They are declared outside the lambda so that the second band sees what the first
  // one did.
  bool farm = false, pond = false, farmDrawn = false, pondDrawn = false;
  int fieldIndex = 0;
  std::size_t crop = 0;
  auto fields = [&](double y0, double y1, double hedgeY) {
    fieldIndex = 0;
    double x = rng.Uniform(-40, -10);
    while (x < SceneWidth) {
      const double w = rng.Uniform(90, 150);
      // Never two fields of the same crop side by side.
      crop = (crop + 1 + rng.Next() % (crops.size() - 1)) % crops.size();
      Field(cr, x, y0, w, y1 - y0, crops[crop], rng.Uniform(2.6, 3.6),
            rng.Uniform(-0.5, 0.5) + (rng.Chance(0.5) ? Pi / 2 : 0), rng.Next());
      const bool big = y1 - y0 > 60;
      ++fieldIndex;
      // The first field begins up to 40 left of the picture, so the farm waits for the second. The
      // pond goes to the next big field after it, since farmDrawn is not yet set when the farm is
      // chosen.
      if (big && !farm && fieldIndex >= 2 && w > 84) {
        farm = true;
      } else if (big && farmDrawn && !pond) {
        pond = true;
      }
      if (big && !farmDrawn && farm) {
        // A farmyard: house, barn and a gravel yard.
        farmDrawn = true;
        // The yard spans fx - 4 to fx + 70, so these limits keep it at least 4 from the field's
        // left edge and 8 from its right. The narrowest field, 90 wide, leaves fx a range of 8 to
        // 12.
        const double fx = x + rng.Uniform(8, w - 78), fy = y0 + rng.Uniform(14, 24);
        RoundRect(cr, fx - 4, fy - 4, 74, 44, 3);
        Source(cr, Palette::Hex(0xcdb892));
        cairo_fill_preserve(cr);
        Ink(cr, 0.5, 0.6);
        for (int i = 0; i < 60; ++i) {
          Circle(cr, fx - 3 + rng.Uniform(0, 72), fy - 3 + rng.Uniform(0, 42), rng.Uniform(0.3, 0.6));
          Source(cr, Palette::Hex(0xa8946c), 0.6);
          cairo_fill(cr);
        }
        AddHouseRoof(trees, fx, fy, 28, 19, HouseRoofs[0], true, rng.Next());
        const RoofColours barn{Palette::Hex(0xd0503c), Palette::Hex(0xb23a2c), Palette::Hex(0x86281e)};
        AddHouseRoof(trees, fx + 36, fy - 1, 32, 26, barn, false, rng.Next());
        AddTree(trees, fx + 14, fy + 31, 7, TreeGreen, rng.Next());
      } else if (big && (crop == 0 || crop == 4) && !(pond && !pondDrawn)) {
        // Round hay bales left on the stubble.
        for (int i = 0, n = rng.Int(3, 6); i < n; ++i) {
          const double bx = rng.Uniform(x + 10, x + w - 10), by = rng.Uniform(y0 + 10, y1 - 10);
          shrubs.Add([=](cairo_t* c, ScenePass pass) {
            if (pass == ScenePass::Shadow) {
              Circle(c, bx + 1.9, by + 2.5, 4.0);
              ShadowFill(c);
              return;
            }
            Circle(c, bx, by, 4.0);
            FillInk(c, Palette::Hex(0xe8c45a), 0.6);
            // Four arcs, at radii 0.9 to 3.6, each leave a fifth of the circle open, and the start
            // turns with the radius so that they read as a spiral. The new sub-path stops Cairo
            // from joining one arc to the next.
            for (double r = 0.9; r < 3.8; r += 0.9) {
              cairo_arc(c, bx, by, r, 0.4 * r, 0.4 * r + 1.6 * Pi);
              cairo_new_sub_path(c);
            }
            Source(c, Palette::Hex(0xb08a2e), 0.8);
            cairo_set_line_width(c, 0.35);
            cairo_stroke(c);
          });
        }
      } else if (big && pond && !pondDrawn) {
        // A farm pond with reeds.
        pondDrawn = true;
        const double px = x + w / 2, py = (y0 + y1) / 2;
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_scale(cr, 20, 12);
        Circle(cr, 0, 0, 1);
        cairo_restore(cr);
        Source(cr, Palette::Hex(0x6f9e3e));
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_scale(cr, 17, 9.5);
        Circle(cr, 0, 0, 1);
        // Restoring before the fill keeps the gradient points and the outline width in scene
        // units. FillWater leaves the path in place for Ink.
        cairo_restore(cr);
        FillWater(cr, px - 17, py - 9, px + 17, py + 9, {0.42, 0.75, 0.88}, {0.20, 0.50, 0.72});
        Ink(cr, 0.8);
        for (int i = 0; i < 4; ++i) {
          const double rx = px + rng.Uniform(-10, 8), ry = py + rng.Uniform(-5, 5);
          cairo_move_to(cr, rx, ry);
          cairo_curve_to(cr, rx + 1.5, ry - 1, rx + 3, ry + 1, rx + 4.5, ry);
          Source(cr, Palette::Hex(0xe4f6ff), 0.8);
          cairo_set_line_width(cr, 0.5);
          cairo_stroke(cr);
        }
        for (int i = 0; i < 5; ++i) {
          const double a = rng.Uniform(0, 2 * Pi);
          // The bushes stand on an ellipse of 18 by 10.5, between the water's edge at 17 by 9.5
          // and the bank's at 20 by 12.
          AddBush(shrubs, px + std::cos(a) * 18, py + std::sin(a) * 10.5, rng.Uniform(2.2, 3.2),
                  TreeOlive, rng.Next());
        }
      }
      // The hedge covers the seam to the next field, which starts at x + w.
      AddHedgeV(shrubs, x + w, y0 + 2, y1 - 2, 2.6, rng.Next());
      if (rng.Chance(0.7))
        AddTree(trees, x + w + rng.Uniform(-2, 2), rng.Uniform(y0 + 8, y1 - 8), rng.Uniform(9, 12), TreeDeep,
                rng.Next(), 9);
      x += w;
    }
    AddHedge(shrubs, -4, SceneWidth + 4, hedgeY, 2.8, rng.Next());
  };
  // Each hedge runs along the side of its band that faces the road. The track at roadTop - 28 to
  // roadTop - 22 fits between the upper hedge and the planting, which stops at roadTop - 21.
  fields(0, roadTop - 30, roadTop - 30.5);
  fields(roadBottom + 26, SceneHeight, roadBottom + 25.5);
  // A farm track between the top fields and the verge.
  {
    const double ty = roadTop - 25;
    cairo_rectangle(cr, -1, ty - 3, SceneWidth + 2, 6);
    FillInk(cr, Palette::Hex(0xc9a873), 0.6);
    for (int i = 0; i < 120; ++i) {
      Circle(cr, rng.Uniform(0, SceneWidth), ty + rng.Uniform(-2.5, 2.5), rng.Uniform(0.3, 0.7));
      Source(cr, rng.Chance(0.5) ? Palette::Hex(0xa88653) : Palette::Hex(0xe2c591), 0.7);
      cairo_fill(cr);
    }
    cairo_rectangle(cr, -1, ty - 0.6, SceneWidth + 2, 1.2);
    Source(cr, Palette::Hex(0x9cc45a), 0.8);
    cairo_fill(cr);
  }

  // Central reservation: a concrete strip carrying a double-sided guard rail.
  for (const Divider& d : plan.dividers) {
    if (d.kind != Divider::Median) continue;
    Lawn(cr, d.y0, d.y1, Palette::Hex(0x7fb24a), rng.Next(), false);
    cairo_move_to(cr, -1, d.y0);
    cairo_line_to(cr, SceneWidth + 1, d.y0);
    cairo_move_to(cr, -1, d.y1);
    cairo_line_to(cr, SceneWidth + 1, d.y1);
    Ink(cr, 0.5, 0.6);
    SolidLine(cr, d.y0 - 0.9, 1.2, PaintYellow, 0.9);
    SolidLine(cr, d.y1 + 0.9, 1.2, PaintYellow, 0.9);
    GuardRail(cr, (d.y0 + d.y1) / 2 - 0.6, rng.Next());
  }

  // Verge: guard rails near the road, shrubs and trees behind them.
  const double railTop = roadTop - 4.5, railBottom = roadBottom + 3.5;
  PlantVerge(cr, shrubs, trees, railTop - 3, roadTop - 21, rng);
  PlantVerge(cr, shrubs, trees, railBottom + 3.5, roadBottom + 22, rng);
  // Marker posts along the verge.
  for (double x = 12; x < SceneWidth; x += 48) {
    for (double y : {roadTop - 7.5, roadBottom + 7.0}) {
      ground.Add([=](cairo_t* c, ScenePass p) {
        if (p == ScenePass::Shadow) {
          cairo_rectangle(c, x + 0.6, y + 0.8, 2.0, 2.0);
          ShadowFill(c);
          return;
        }
        cairo_rectangle(c, x - 1, y - 1, 2, 2);
        FillInk(c, Palette::Hex(0xf4f1ea), 0.4);
        cairo_rectangle(c, x - 1, y - 1, 2, 0.7);
        Source(c, Palette::Hex(0x1e1e1e));
        cairo_fill(c);
      });
    }
  }
  // Posts lie lowest, then the rails, so that shrubs and trees can overhang both. The farm's roofs
  // are in the trees group and therefore also cover the hedges.
  ground.Draw(cr, 0.25);
  GuardRail(cr, railTop, 54);
  GuardRail(cr, railBottom, 55);
  shrubs.Draw(cr, 0.28);
  trees.Draw(cr, 0.3);
}
