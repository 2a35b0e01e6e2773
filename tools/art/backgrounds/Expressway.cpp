/*
 * Paints the whole picture outwards from the road: PlanRoad turns the lane table into road edges
 * and dividers, and the bands beyond are offsets from those edges. Flat things such as grass,
 * barriers, water and paving go straight onto the context from back to front. Raised things are
 * queued as callbacks in ShadowScene groups, which are drawn last, from shrubs up to lamps. Canal
 * is a closed band with its own generator and boat scene, finished before those groups go over it.
 */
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

namespace {

constexpr Rgba QuayStone = Palette::Hex(0xb8b0a2);
constexpr Rgba CanalShallow{0.36, 0.58, 0.58};
constexpr Rgba CanalDeep{0.20, 0.40, 0.46};
// The width of a quay wall's coping, seen from above.
constexpr double QuayWall = 2.6;

// A canal barge moored with its side at y (the wall above it when alongTop), bow to the right:
// a long hull with a tarpaulin over the hold and a cabin at the stern.
void AddBarge(ShadowScene& scene, double x, double y, double length, bool alongTop, Rgba hull, Rgba tarp) {
  const double beam = 8.4;
  // Leaves a gap of 0.6 between hull and wall. With y = 100 the hull spans 100.6 to 109 below an
  // upper wall, and 91 to 99.4 above a lower one.
  const double yc = alongTop ? y + beam / 2 + 0.6 : y - beam / 2 - 0.6;
  // The scene runs this from Draw, after AddBarge has returned, so position and colours are
  // captured by value.
  scene.Add([=](cairo_t* cr, ScenePass pass) {
    auto outline = [&](double ox, double oy) {
      const double top = yc - beam / 2 + oy, bottom = yc + beam / 2 + oy, bow = x + length + ox;
      cairo_move_to(cr, x + ox + 1.5, top);
      cairo_line_to(cr, bow - beam, top);
      cairo_curve_to(cr, bow - beam * 0.35, top, bow, yc + oy - beam * 0.2, bow, yc + oy);
      cairo_curve_to(cr, bow, yc + oy + beam * 0.2, bow - beam * 0.35, bottom, bow - beam, bottom);
      cairo_line_to(cr, x + ox + 1.5, bottom);
      // The control points lie at x - 0.5, but the middle of the curve is 1.5 / 4 - 0.5 * 3 / 4 =
      // 0, so the rounded stern just touches x and the hull measures exactly length.
      cairo_curve_to(cr, x + ox - 0.5, bottom, x + ox - 0.5, top, x + ox + 1.5, top);
      cairo_close_path(cr);
    };
    if (pass == ScenePass::Shadow) {
      outline(1.0, 1.3);
      ShadowFill(cr);
      return;
    }
    outline(0, 0);
    FillInk(cr, hull, 0.8);
    // The hold under its tarpaulin, ribs across it.
    const double hx = x + length * 0.22, hw = length * 0.6, hy = yc - beam / 2 + 1.4, hh = beam - 2.8;
    RoundRect(cr, hx, hy, hw, hh, 1.0);
    FillInk(cr, tarp, 0.5);
    for (double rx = hx + 4; rx < hx + hw - 1; rx += 4) {
      cairo_move_to(cr, rx, hy + 0.3);
      cairo_line_to(cr, rx, hy + hh - 0.3);
    }
    Source(cr, Darker(tarp, 0.35), 0.7);
    cairo_set_line_width(cr, 0.4);
    cairo_stroke(cr);
    cairo_rectangle(cr, hx + 0.8, hy + 0.6, hw - 1.6, 0.9);
    Source(cr, Lighter(tarp, 0.35), 0.7);
    cairo_fill(cr);
    // The cabin at the stern with its stove pipe, and a bollard on the foredeck.
    const double cx = x + 2.2, cw = length * 0.15;
    RoundRect(cr, cx, yc - beam / 2 + 1.2, cw, beam - 2.4, 0.9);
    FillInk(cr, Palette::Hex(0xe8dcc0), 0.5);
    cairo_rectangle(cr, cx + 0.6, yc - beam / 2 + 1.7, cw - 1.2, 0.8);
    Source(cr, Palette::Hex(0xfff6e2), 0.8);
    cairo_fill(cr);
    Circle(cr, cx + cw * 0.7, yc - 0.8, 0.8);
    FillInk(cr, Palette::Hex(0x3a3430), 0.35);
    Circle(cr, x + length - beam * 0.9, yc, 0.9);
    FillInk(cr, Palette::Hex(0x4a4642), 0.35);
  });
}

// A canal between quay walls from y0 to y1, where the warehouses' barges come by water: murky
// water in the upper wall's shade, ripples and sheen, two barges moored at the walls, and below
// it a paved quay `quay` wide with bollards.
void Canal(cairo_t* cr, double y0, double y1, double quay, std::uint32_t seed) {
  ArtRandom rng(seed);
  // A canal 28 high keeps 28 - 5.2 = 22.8 of water. Each barge reaches 9 out from its wall, which
  // leaves 4.8 between them.
  const double w0 = y0 + QuayWall, w1 = y1 - QuayWall;
  cairo_rectangle(cr, -1, w0, SceneWidth + 2, w1 - w0);
  FillWater(cr, 0, w0, 0, w1, CanalShallow, CanalDeep);
  // FillWater keeps its path, so without this the water rectangle would be filled again along with
  // the first strip of weed.
  cairo_new_path(cr);
  // Weed along both walls, the upper wall's shade on the water.
  for (double e : {w0, w1 - 1.6}) {
    cairo_rectangle(cr, -1, e, SceneWidth + 2, 1.6);
    Source(cr, Palette::Hex(0x3f6a3a), 0.35);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, -1, w0, SceneWidth + 2, 2.4);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.2);
  cairo_fill(cr);
  // Sheen: long light streaks along the water, and little ripples.
  for (int i = 0; i < 14; ++i) {
    const double sx = rng.Uniform(-10, SceneWidth), sy = rng.Uniform(w0 + 3, w1 - 2), len = rng.Uniform(12, 40);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, sx + len, sy);
    Source(cr, Palette::Hex(0xd6ecea), rng.Uniform(0.18, 0.32));
    cairo_set_line_width(cr, 0.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 18; ++i) {
    const double rx = rng.Uniform(0, SceneWidth), ry = rng.Uniform(w0 + 3, w1 - 2);
    cairo_move_to(cr, rx, ry);
    cairo_curve_to(cr, rx + 1, ry - 0.7, rx + 2, ry + 0.7, rx + 3, ry);
    Source(cr, Palette::Hex(0xe4f6f2), 0.6);
    cairo_set_line_width(cr, 0.4);
    cairo_stroke(cr);
  }
  // Copings and quay come before the boats because the lower barge's shadow reaches the wall: the
  // hull ends at w1 - 0.6 and its shadow 1.3 lower, so 0.7 of it falls on the stone.
  Kerb(cr, y0, w0, QuayStone, false);
  Kerb(cr, w1, y1, QuayStone, true);
  Paving(cr, y1, y1 + quay, Palette::Hex(0xcfc6b4), 4.5, seed + 2);

  ShadowScene boats;
  const Rgba hulls[] = {Palette::Hex(0x2f5f4a), Palette::Hex(0x8a2f24), Palette::Hex(0x2b4a6f)};
  const Rgba tarps[] = {Palette::Hex(0x5a7a3e), Palette::Hex(0x3f5f8a), Palette::Hex(0x9a7a4a)};
  const double lowerX = rng.Uniform(20, 120), upperX = rng.Uniform(270, 360);
  AddBarge(boats, lowerX, w1, 66, false, hulls[rng.Int(0, 2)], tarps[rng.Int(0, 2)]);
  AddBarge(boats, upperX, w0, 58, true, hulls[rng.Int(0, 2)], tarps[rng.Int(0, 2)]);
  // Drawn here so that the ropes and bollards below land on top of the hulls.
  boats.Draw(cr, 0.25);
  // Bollards on the lower quay, the lower barge tied to two of them.
  for (double bx = rng.Uniform(8, 20); bx < SceneWidth; bx += 34) {
    const double by = y1 + 2.2;
    // These numbers follow from the lower barge's length of 66: 72 is 6 past the bow, 33 the
    // middle, 60 a point near the bow. With lowerX = 50, a bollard at 60 ties up at 52 and one at
    // 94 ties up at 110. Change them together with the length.
    if (bx > lowerX - 6 && bx < lowerX + 72) {
      cairo_move_to(cr, bx, by);
      cairo_line_to(cr, bx < lowerX + 33 ? lowerX + 2 : lowerX + 60, w1 - 1.5);
      Source(cr, Palette::Hex(0xd8c8a0), 0.9);
      cairo_set_line_width(cr, 0.45);
      cairo_stroke(cr);
    }
    Circle(cr, bx + 0.6, by + 0.8, 1.3);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_fill(cr);
    Knob(cr, bx, by, 1.3, Palette::Hex(0x3e3c3b), 0.4, Palette::Hex(0x8a8682), 0.45, 0.4);
  }
}

}  // namespace

void DrawExpressway(cairo_t* cr, const std::vector<LaneMark>& lanes) {
  const RoadPlan plan = PlanRoad(lanes);
  const double shoulder = 4.0;
  const double roadTop = plan.top - shoulder, roadBottom = plan.bottom + shoulder;
  const RoadStyle style{Palette::Hex(0x555352), Palette::Hex(0xb3ada2), false, true};
  const double barrier = 4.2;

  // Draws are used up in program order, so adding or moving one rearranges the scenery after it.
  // Pieces given a literal seed, such as the lawns and the canal, are not affected.
  ArtRandom rng(6060);
  ShadowScene lamps, shrubs, roofs, trees;

  // Embankments of grass beyond the barriers, a canal and warehouse roofs below.
  Lawn(cr, 0, roadTop - barrier, Palette::Hex(0x84b94e), 61, false);
  Lawn(cr, roadBottom + barrier, SceneHeight, Palette::Hex(0x84b94e), 62, false);
  DrawRoadSurface(cr, lanes, plan, roadTop, roadBottom, style, 63);

  // Central reservation: paved, hatched shoulders, a concrete barrier with lamp posts.
  for (const Divider& d : plan.dividers) {
    if (d.kind != Divider::Median) continue;
    const double mid = (d.y0 + d.y1) / 2;
    SolidLine(cr, d.y0, 1.2, PaintYellow, 0.9);
    SolidLine(cr, d.y1, 1.2, PaintYellow, 0.9);
    // Grass is inset 1.4 from each edge and the barrier covers 4.4 in the middle, so a divider 10
    // wide shows 10 - 2.8 - 4.4 = 2.8 of grass, half on each side.
    Lawn(cr, d.y0 + 1.4, d.y1 - 1.4, Palette::Hex(0x84b94e), rng.Next(), false);
    for (double e : {d.y0 + 1.4, d.y1 - 1.4}) {
      cairo_move_to(cr, -1, e);
      cairo_line_to(cr, SceneWidth + 1, e);
    }
    Ink(cr, 0.6, 0.8);
    ConcreteBarrier(cr, mid - 2.2, mid + 2.2, rng.Next());
    for (double x = rng.Uniform(20, 40); x < SceneWidth + 20; x += 80) {
      lamps.Add([=](cairo_t* c, ScenePass p) {
        const double arm = 6.0;
        if (p == ScenePass::Shadow) {
          // The lamp heads high up throw their shadows a little way off.
          for (double s : {-1.0, 1.0}) RoundRect(c, x + 3.5 - 2.4, mid + s * arm + 4.6 - 1.4, 4.8, 2.8, 1.2);
          // The arm is a bare line without area, so a fill alone would leave it out of the shadow.
          // It is stroked first, keeping the path, and ShadowFill then fills the lamp heads.
          cairo_move_to(c, x + 3.5, mid - arm + 4.6);
          cairo_line_to(c, x + 3.5, mid + arm + 4.6);
          cairo_set_source_rgba(c, 0, 0, 0, 1);
          cairo_set_line_width(c, 0.9);
          cairo_stroke_preserve(c);
          ShadowFill(c);
          return;
        }
        // The line is built and stroked twice, 1.8 wide in ink and then 0.9 in grey, which leaves
        // a dark edge of 0.45 along each side.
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
        Knob(c, x, mid, 1.8, Palette::Hex(0x9aa2ac), 0.7, Palette::Hex(0xe4e9ee), 0.6, 0.5);
      });
    }
  }

  // Outer barriers and the shoulders' rumble strips.
  ConcreteBarrier(cr, roadTop - barrier, roadTop, 64);
  ConcreteBarrier(cr, roadBottom, roadBottom + barrier, 65);
  // Each strip lies 1.5 to 3.3 beyond the planned road edge, inside the shoulder's 4.
  for (double edge : {plan.top - 2.4, plan.bottom + 2.4}) {
    for (double x = 0; x < SceneWidth; x += 3) {
      cairo_rectangle(cr, x, edge - 0.9, 1.2, 1.8);
    }
    Source(cr, Palette::Hex(0x3e3c3b), 0.5);
    cairo_fill(cr);
  }

  // Lamp posts along the outer barriers too, their arms over the shoulders.
  for (double x = rng.Uniform(50, 70); x < SceneWidth + 20; x += 80) {
    for (int side = 0; side < 2; ++side) {
      const double by = side == 0 ? roadTop - barrier / 2 : roadBottom + barrier / 2;
      // Turns the arm towards the road. The upper post stands 2.1 above roadTop and its head 4.5
      // lower, at 2.4 into the shoulder; being 2.8 deep, the head covers 1.0 to 3.8 of the 4.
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

  // Embankment planting above; a canal and warehouses below.
  const double topGreen = roadTop - barrier;
  PlantVerge(cr, shrubs, trees, topGreen - 2, topGreen - 15, rng);
  // Tree heights run from 4 to topGreen - 18, which needs topGreen above 22.
  for (double x = rng.Uniform(0, 30); x < SceneWidth; x += rng.Uniform(30, 50)) {
    AddTree(trees, x, rng.Uniform(4, topGreen - 18), rng.Uniform(9, 12),
            rng.Chance(0.3) ? TreeOlive : TreeDeep, rng.Next(), 9);
  }
  const double bottomGreen = roadBottom + barrier;
  PlantVerge(cr, shrubs, trees, bottomGreen + 2, bottomGreen + 21, rng);
  // Measured from bottomGreen, the planting ends at 21, the canal takes 22 to 50, the quay 50 to
  // 58, and the asphalt starts at 58. The 36 below is this 28 plus 8, so the three change
  // together.
  const double canal = bottomGreen + 22;
  Canal(cr, canal, canal + 28, 8, 66);
  {
    const double y0 = canal + 36;
    Asphalt(cr, y0, SceneHeight, Palette::Hex(0x77726c), {}, 69);
    // The body advances x itself, first by the shed's width and then by the yard's.
    for (double x = rng.Uniform(-30, -10); x < SceneWidth;) {
      const double w = rng.Uniform(70, 110);
      // The roof starts 6 below y0 but is as tall as the whole strip, so it ends 6 beyond the
      // picture, where the caller's clip cuts it off.
      AddWarehouseRoof(roofs, x, y0 + 6, w, SceneHeight - y0, rng.Pick(WarehouseSheets), rng.Next());
      x += w;
      // A yard between the sheds, now and then stacked with shipping containers.
      const double yard = rng.Chance(0.5) ? rng.Uniform(24, 34) : 8;
      if (yard > 20) {
        // Containers are 7 wide in columns 8 apart. A yard of 24 fits two columns, and one of 30
        // fits three, the last ending at 26 against a limit of 28.
        for (double cx = x + 3; cx + 7 < x + yard - 2; cx += 8) {
          // Boxes are 20 long and steps are 24 to 30, so rows stay 4 to 10 apart. A skipped box
          // still takes its step and leaves an empty slot.
          for (double cy = y0 + 8; cy + 20 < SceneHeight + 20; cy += rng.Uniform(24, 30)) {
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
  // The order follows height: a later group covers the earlier ones and casts its shadow over
  // them, so the lamps must come last.
  shrubs.Draw(cr, 0.28);
  roofs.Draw(cr, 0.32);
  trees.Draw(cr, 0.3);
  lamps.Draw(cr, 0.22);
}
