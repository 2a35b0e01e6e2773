#include "Expressway.h"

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

void DrawExpressway(cairo_t* cr, const std::vector<LaneMark>& lanes) {
  const RoadPlan plan = PlanRoad(lanes);
  const double shoulder = 4.0;
  const double roadTop = plan.top - shoulder, roadBottom = plan.bottom + shoulder;
  const RoadStyle style{Palette::Hex(0x555352), Palette::Hex(0xb3ada2), false, true};
  const double barrier = 4.2;

  ArtRandom rng(6060);
  ShadowScene lamps, shrubs, roofs, trees;

  // Embankments of grass beyond the barriers, a frontage road and warehouse roofs below.
  Lawn(cr, 0, roadTop - barrier, Palette::Hex(0x84b94e), 61, false);
  Lawn(cr, roadBottom + barrier, kHeight, Palette::Hex(0x84b94e), 62, false);
  DrawRoadSurface(cr, lanes, plan, roadTop, roadBottom, style, 63);

  // Central reservation: paved, hatched shoulders, a concrete barrier with lamp posts.
  for (const Divider& d : plan.dividers) {
    if (d.kind != Divider::Median) continue;
    const double mid = (d.y0 + d.y1) / 2;
    SolidLine(cr, d.y0, 1.2, kPaintYellow, 0.9);
    SolidLine(cr, d.y1, 1.2, kPaintYellow, 0.9);
    Lawn(cr, d.y0 + 1.4, d.y1 - 1.4, Palette::Hex(0x84b94e), rng.Next(), false);
    for (double e : {d.y0 + 1.4, d.y1 - 1.4}) {
      cairo_move_to(cr, -1, e);
      cairo_line_to(cr, kWidth + 1, e);
    }
    Ink(cr, 0.6, 0.8);
    ConcreteBarrier(cr, mid - 2.2, mid + 2.2, rng.Next());
    for (double x = rng.Uniform(20, 40); x < kWidth + 20; x += 80) {
      lamps.Add([=](cairo_t* c, ScenePass p) {
        const double arm = 6.0;
        if (p == ScenePass::Shadow) {
          // The lamp heads high up throw their shadows a little way off.
          for (double s : {-1.0, 1.0}) RoundRect(c, x + 3.5 - 2.4, mid + s * arm + 4.6 - 1.4, 4.8, 2.8, 1.2);
          cairo_move_to(c, x + 3.5, mid - arm + 4.6);
          cairo_line_to(c, x + 3.5, mid + arm + 4.6);
          cairo_set_source_rgba(c, 0, 0, 0, 1);
          cairo_set_line_width(c, 0.9);
          cairo_stroke_preserve(c);
          ShadowFill(c);
          return;
        }
        cairo_move_to(c, x, mid - arm);
        cairo_line_to(c, x, mid + arm);
        Ink(c, 1.8);
        cairo_move_to(c, x, mid - arm);
        cairo_line_to(c, x, mid + arm);
        Source(c, Palette::Hex(0x8a929c));
        cairo_set_line_width(c, 0.9);
        cairo_stroke(c);
        for (double s : {-1.0, 1.0}) {
          RoundRect(c, x - 2.4, mid + s * arm - 1.4, 4.8, 2.8, 1.2);
          FillInk(c, Palette::Hex(0x6a717b), 0.6);
          RoundRect(c, x - 1.6, mid + s * arm - 0.8, 3.2, 1.6, 0.8);
          Source(c, Palette::Hex(0xfff1b3));
          cairo_fill(c);
        }
        Circle(c, x, mid, 1.8);
        FillInk(c, Palette::Hex(0x9aa2ac), 0.7);
        Circle(c, x - 0.5, mid - 0.5, 0.6);
        Source(c, Palette::Hex(0xe4e9ee));
        cairo_fill(c);
      });
    }
  }

  // Outer barriers and the shoulders' rumble strips.
  ConcreteBarrier(cr, roadTop - barrier, roadTop, 64);
  ConcreteBarrier(cr, roadBottom, roadBottom + barrier, 65);
  for (double edge : {plan.top - 2.4, plan.bottom + 2.4}) {
    for (double x = 0; x < kWidth; x += 3) {
      cairo_rectangle(cr, x, edge - 0.9, 1.2, 1.8);
    }
    Source(cr, Palette::Hex(0x3e3c3b), 0.5);
    cairo_fill(cr);
  }

  // Lamp posts along the outer barriers too, their arms over the shoulders.
  for (double x = rng.Uniform(50, 70); x < kWidth + 20; x += 80) {
    for (int side = 0; side < 2; ++side) {
      const double by = side == 0 ? roadTop - barrier / 2 : roadBottom + barrier / 2;
      const double dir = side == 0 ? 1 : -1;
      lamps.Add([=](cairo_t* c, ScenePass p) {
        if (p == ScenePass::Shadow) {
          RoundRect(c, x + 3.5 - 2.4, by + dir * 4.5 + 4.6 - 1.4, 4.8, 2.8, 1.2);
          ShadowFill(c);
          return;
        }
        cairo_move_to(c, x, by);
        cairo_line_to(c, x, by + dir * 4.5);
        Ink(c, 1.8);
        cairo_move_to(c, x, by);
        cairo_line_to(c, x, by + dir * 4.5);
        Source(c, Palette::Hex(0x8a929c));
        cairo_set_line_width(c, 0.9);
        cairo_stroke(c);
        RoundRect(c, x - 2.4, by + dir * 4.5 - 1.4, 4.8, 2.8, 1.2);
        FillInk(c, Palette::Hex(0x6a717b), 0.6);
        RoundRect(c, x - 1.6, by + dir * 4.5 - 0.8, 3.2, 1.6, 0.8);
        Source(c, Palette::Hex(0xfff1b3));
        cairo_fill(c);
        Circle(c, x, by, 1.7);
        FillInk(c, Palette::Hex(0x9aa2ac), 0.7);
      });
    }
  }

  // Embankment planting above; a frontage road and warehouses below.
  const double topGreen = roadTop - barrier;
  PlantVerge(cr, shrubs, trees, topGreen - 2, topGreen - 15, rng);
  for (double x = rng.Uniform(0, 30); x < kWidth; x += rng.Uniform(30, 50)) {
    AddTree(trees, x, rng.Uniform(4, topGreen - 18), rng.Uniform(9, 12),
            rng.Chance(0.3) ? kTreeOlive : kTreeDeep, rng.Next(), 9);
  }
  const double bottomGreen = roadBottom + barrier;
  PlantVerge(cr, shrubs, trees, bottomGreen + 2, bottomGreen + 21, rng);
  const double frontage = bottomGreen + 24;
  {
    const std::vector<LaneMark> none;
    Asphalt(cr, frontage, frontage + 24, Palette::Hex(0x615e5b), none, 66);
    Kerb(cr, frontage - 2, frontage, Palette::Hex(0xd9d2c2), true);
    Kerb(cr, frontage + 24, frontage + 26, Palette::Hex(0xd9d2c2), false);
    ArtRandom dash(67);
    DashedLine(cr, frontage + 12, 1.2, dash);
    Paving(cr, frontage + 26, frontage + 34, Palette::Hex(0xcfc6b4), 4.5, 68);
  }
  {
    const double y0 = frontage + 34;
    Asphalt(cr, y0, kHeight, Palette::Hex(0x77726c), {}, 69);
    for (double x = rng.Uniform(-30, -10); x < kWidth;) {
      const double w = rng.Uniform(70, 110);
      AddWarehouseRoof(roofs, x, y0 + 6, w, kHeight - y0, rng.Pick(kWarehouseSheets), rng.Next());
      x += w;
      // A yard between the sheds, now and then stacked with shipping containers.
      const double yard = rng.Chance(0.5) ? rng.Uniform(24, 34) : 8;
      if (yard > 20) {
        for (double cx = x + 3; cx + 7 < x + yard - 2; cx += 8) {
          for (double cy = y0 + 8; cy + 20 < kHeight + 20; cy += rng.Uniform(24, 30)) {
            if (rng.Chance(0.25)) continue;
            const Rgba box = rng.Pick(std::vector<Rgba>{Palette::Hex(0xc8402e), Palette::Hex(0x2f6fb0),
                                                        Palette::Hex(0xe0a030), Palette::Hex(0x3e8a4c),
                                                        Palette::Hex(0x8a9098)});
            roofs.Add([=](cairo_t* c, ScenePass pass) {
              if (pass == ScenePass::Shadow) {
                RectShadow(c, cx, cy, 7, 20, 4);
                return;
              }
              cairo_rectangle(c, cx, cy, 7, 20);
              FillInk(c, box, 0.7);
              for (double ry = cy + 1.5; ry < cy + 19; ry += 1.4) {
                cairo_move_to(c, cx + 0.6, ry);
                cairo_line_to(c, cx + 6.4, ry);
              }
              Source(c, Darker(box, 0.3), 0.6);
              cairo_set_line_width(c, 0.35);
              cairo_stroke(c);
              cairo_rectangle(c, cx + 0.5, cy + 0.5, 6, 1.0);
              Source(c, Lighter(box, 0.4), 0.8);
              cairo_fill(c);
            });
          }
        }
      }
      x += yard;
    }
  }
  shrubs.Draw(cr, 0.28);
  roofs.Draw(cr, 0.32);
  trees.Draw(cr, 0.3);
  lamps.Draw(cr, 0.22);
}
