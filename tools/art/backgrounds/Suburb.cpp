/*
 * Lays lawns, pavements and the road first, then walks along both sides of the road plot by plot.
 * Flat details such as driveways, paths, pools and vegetable beds are painted at once, while low
 * objects, roofs and trees go into three shadow scenes drawn last. For each plot the house is
 * placed first, and the garage, drive, path, garden and planting are measured from it. Most
 * measurements come in pairs, because houses above the road have their front at the bottom and
 * houses below have it at the top. A single random generator feeds it all, so an extra draw
 * changes every later plot.
 */
#include "Suburb.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ArtRandom.h"
#include "Buildings.h"
#include "Drawing.h"
#include "Ground.h"
#include "Plants.h"
#include "Road.h"
#include "ShadowScene.h"
#include "StreetFurniture.h"

namespace {

// The fence at the end of the lower back gardens.
constexpr double BackFence = 290;

}  // namespace

void DrawSuburb(cairo_t* cr, const std::vector<LaneMark>& lanes) {
  const RoadPlan plan = PlanRoad(lanes);
  const double roadTop = plan.top - 1.5, roadBottom = plan.bottom + 1.5;
  const RoadStyle style{Palette::Hex(0x64605c), Palette::Hex(0x86b94a), true, false};
  const Rgba grass = Palette::Hex(0x86bd4c);
  const Rgba path = Palette::Hex(0xd8cfbd);

  // Ground: front lawns, the pavement, and a grass strip between pavement and kerb.
  const double strip = 5, walk = 5;
  // Going outwards from the road come 2 units of kerb, the grass strip and the pavement, so the
  // front lines lie 12 beyond the road edges. Plots are measured from these lines.
  const double frontTop = roadTop - 2 - strip - walk, frontBottom = roadBottom + 2 + strip + walk;
  Lawn(cr, 0, frontTop, grass, 41, true);
  Lawn(cr, frontBottom, SceneHeight, grass, 42, true);
  Paving(cr, frontTop, frontTop + walk, path, 5, 43);
  Paving(cr, frontBottom - walk, frontBottom, path, 5, 44);
  Lawn(cr, roadTop - 2 - strip, roadTop - 2, Darker(grass, 0.06), 48, false);
  Lawn(cr, roadBottom + 2, roadBottom + 2 + strip, Darker(grass, 0.06), 49, false);
  KerbedRoad(cr, lanes, plan, roadTop, roadBottom, style, Palette::Hex(0xd9d2c2), 45);
  // Reads the first lane, so lanes must not be empty.
  Manhole(cr, 300, lanes.front().y + 0.5, 3.2, style.asphalt);

  ArtRandom rng(4040);
  // Callbacks put into these scenes must capture by value, since they run only at the Draw calls
  // at the end.
  ShadowScene low, houses, trees;

  // Plots along both sides: a house with a driveway, a front lawn and hedges between plots.
  struct Row {
    double front;   // y of the pavement edge facing the houses
    bool above;     // houses above the road
  };
  const Row rows[] = {{frontTop, true}, {frontBottom, false}};
  for (const Row& row : rows) {
    // Starting left of the canvas lets the first plot be cut by the edge. That plot's missing left
    // hedge is out of sight too, as each plot only adds the hedge on its right.
    double x = rng.Uniform(-30, -10);
    while (x < SceneWidth + 10) {
      const double plotW = rng.Uniform(78, 96);
      const double houseW = rng.Uniform(44, 56), houseH = rng.Uniform(30, 38);
      const double setback = rng.Uniform(14, 19);
      // The 18 keeps room for the garage: a gap of 1, its width of 16 and 1 to spare. With plotW =
      // 90 and houseW = 50 the house starts 6 to 22 into the plot, and the garage ends at 89 at
      // most.
      const double hx = x + rng.Uniform(6, plotW - houseW - 18);
      // hy is the top edge of the roof on both sides, so above the road the house's height is
      // taken off as well as the setback.
      const double hy = row.above ? row.front - setback - houseH : row.front + setback;
      const double gx = hx + houseW + 1;  // garage beside the house
      const double gw = 16, gh = houseH * 0.62;
      // Lines up the garage's road side with the house front: their bottom edges above the road,
      // their top edges below it.
      const double gy = row.above ? hy + houseH - gh : hy;
      // Driveway from the garage across the pavement to the kerb.
      const double dy0 = row.above ? gy + gh : roadBottom + 2;
      // dy0 is the upper end on both sides, so the height stays positive and the joints can be
      // stepped downwards. The drive is painted over the lawn, pavement and grass strip already
      // there.
      const double dy1 = row.above ? roadTop - 2 : gy;
      cairo_rectangle(cr, gx + 2, dy0, gw - 4, dy1 - dy0);
      FillInk(cr, Palette::Hex(0xcfc8ba), 0.6);
      for (double jy = dy0 + 5; jy < dy1; jy += 5) {
        cairo_move_to(cr, gx + 2, jy);
        cairo_line_to(cr, gx + gw - 2, jy);
      }
      Source(cr, Palette::Hex(0x9a9384), 0.6);
      cairo_set_line_width(cr, 0.4);
      cairo_stroke(cr);
      // Front path to the door.
      const double px = hx + houseW * rng.Uniform(0.3, 0.6);
      // As with the driveway, py0 is the upper end: the house front above the road, the pavement
      // edge below it.
      const double py0 = row.above ? hy + houseH : row.front;
      const double py1 = row.above ? row.front : hy;
      cairo_rectangle(cr, px, py0, 4, py1 - py0);
      Source(cr, Palette::Hex(0xc9b48e));
      cairo_fill_preserve(cr);
      Ink(cr, 0.4, 0.6);
      // The number of stones follows the setback, four at 14 and five at 17, and each takes a
      // random number. Changing the path's length therefore alters later choices too.
      for (double sy = py0 + 2; sy < py1; sy += 3) {
        Circle(cr, px + 2 + rng.Uniform(-0.5, 0.5), sy, 0.9);
        Source(cr, Palette::Hex(0xe2d3b2));
        cairo_fill(cr);
      }
      // Mailbox by the pavement.
      Mailbox(cr, px - 3, row.above ? roadTop - 2 - strip / 2 : roadBottom + 2 + strip / 2,
              rng.Pick(std::vector<Rgba>{Palette::Hex(0x3a6fb0), Palette::Hex(0xc8402e),
                                         Palette::Hex(0x3f3f46)}));
      // Back garden: a pool now and then.
      const double backY = row.above ? hy - 4 : hy + houseH + 4;
      // Kept for later: a shed's stepping stones are left out when there is a pool.
      const bool pool = rng.Chance(0.45);
      if (pool) {
        const double pw = rng.Uniform(20, 28), ph = rng.Uniform(11, 14);
        const double pxp = hx + rng.Uniform(0, houseW - pw);
        // The pool's near edge lies 6 from the house and its 2-unit coping 4 from it, on either
        // side of the road.
        const double pyp = row.above ? backY - ph - 2 : backY + 2;
        // Pools well outside the canvas are not painted, which also skips the random numbers for
        // their ripples.
        if (pyp > -40 && pyp < SceneHeight + 10) {
          RoundRect(cr, pxp - 2, pyp - 2, pw + 4, ph + 4, 3.5);
          FillInk(cr, Palette::Hex(0xeee8dc), 0.7);
          RoundRect(cr, pxp, pyp, pw, ph, 2.5);
          FillWater(cr, pxp, pyp, pxp + pw, pyp + ph, {0.45, 0.82, 0.93}, {0.16, 0.55, 0.80});
          Ink(cr, 0.6);
          // The coping's shadow on the water and a few ripples.
          cairo_move_to(cr, pxp + 0.5, pyp + ph - 1);
          cairo_line_to(cr, pxp + 0.5, pyp + 0.5);
          cairo_line_to(cr, pxp + pw - 1, pyp + 0.5);
          cairo_set_source_rgba(cr, 0, 0.1, 0.2, 0.3);
          cairo_set_line_width(cr, 1.4);
          cairo_stroke(cr);
          for (int i = 0; i < 3; ++i) {
            // Ripples are 3 long, so they stop short of the right edge: in a pool 20 wide they
            // start between 4 and 14 and end at 17 at most.
            const double rx = pxp + rng.Uniform(4, pw - 6), ry = pyp + rng.Uniform(3, ph - 3);
            cairo_move_to(cr, rx, ry);
            cairo_curve_to(cr, rx + 1, ry - 0.8, rx + 2, ry + 0.8, rx + 3, ry);
            Source(cr, Palette::Hex(0xdff6ff), 0.85);
            cairo_set_line_width(cr, 0.45);
            cairo_stroke(cr);
          }
        }
      } else {
        // A patio with a round table.
        const double tx = hx + rng.Uniform(8, houseW - 8);
        const double ty = row.above ? backY - 7 : backY + 7;
        RoundRect(cr, tx - 9, ty - 5, 18, 10, 1);
        FillInk(cr, Palette::Hex(0xc7a27a), 0.5);
        // The deck is already on the canvas; the parasol joins the low scene so that its shadow
        // falls on the deck.
        AddParasol(low, tx, ty, 4.5, Palette::Hex(0xf4efe2), Palette::Hex(0x4f9fcf));
      }
      AddHouseRoof(houses, hx, hy, houseW, houseH, rng.Pick(HouseRoofs), rng.Chance(0.6),
                   rng.Next());
      AddHouseRoof(houses, gx, gy, gw, gh, rng.Pick(HouseRoofs), false, rng.Next());
      // Hedge between this plot and the next, and a flower bed by the front.
      const double hedgeX = x + plotW;
      const double lawnFar = row.above ? 0.0 : BackFence;
      // min and max put the upper end first on either side of the road. The hedge stops 1.5 short
      // of the pavement and 2 short of the far end: with a lower front at y = 180 it runs from
      // 181.5 to 288.
      AddHedgeV(low, hedgeX, std::min(row.front, lawnFar) + (row.above ? 2 : 1.5),
                std::max(row.front, lawnFar) - (row.above ? 1.5 : 2), 2.6, rng.Next());
      const Leafage& bushLeaf = rng.Chance(0.5) ? TreeDeep : TreeGreen;
      const double bedY = row.above ? hy + houseH + 4 : hy - 4;
      for (int i = 0; i < 3; ++i) {
        const Rgba flower = rng.Pick(std::vector<Rgba>{Palette::Hex(0xf06a8a), Palette::Hex(0xfbd34a),
                                                       Palette::Hex(0xffffff), Palette::Hex(0xb07ae0)});
        AddBush(low, hx + 3.5 + i * 6.2, bedY, 3.2, bushLeaf, rng.Next(), flower, true);
      }
      // A front-garden tree, and one behind the house.
      if (rng.Chance(0.75)) {
        // The tree stands 7 to 11 from the pavement, inside a front lawn that is at least 14 deep.
        const double ty = row.above ? row.front - rng.Uniform(7, 11) : row.front + rng.Uniform(7, 11);
        const double tx = hedgeX - rng.Uniform(10, 22);
        // A quarter of these trees are TreeAutumn; the rest split evenly, 37.5% each, between
        // TreeGreen and TreeOlive.
        const Leafage& leaf = rng.Chance(0.25) ? TreeAutumn : (rng.Chance(0.5) ? TreeGreen : TreeOlive);
        AddTree(trees, tx, ty, rng.Uniform(8, 11), leaf, rng.Next());
      }
      if (rng.Chance(0.6)) {
        const double ty = row.above ? hy - rng.Uniform(4, 14) : hy + houseH + rng.Uniform(8, 22);
        AddTree(trees, hx + rng.Uniform(-6, houseW + 10), ty, rng.Uniform(10, 14),
                rng.Chance(0.3) ? TreeRed : TreeDeep, rng.Next(), 9);
      }
      // Shrubs along the hedge at the back of the plot.
      for (int i = 0, n = rng.Int(1, 3); i < n; ++i) {
        // The max keeps the range the right way round when an upper house is near the top: at hy =
        // 8 the limit hy - 6 would be 2, below the start of 4, so 5 is used.
        const double by = row.above ? rng.Uniform(4, std::max(5.0, hy - 6))
                                    : rng.Uniform(hy + houseH + 10, BackFence - 6);
        AddBush(low, hedgeX - rng.Uniform(5, 7), by, rng.Uniform(3.4, 4.6),
                rng.Chance(0.5) ? TreeDeep : TreeOlive, rng.Next(),
                rng.Pick(std::vector<Rgba>{Palette::Hex(0xf06a8a), Palette::Hex(0xfbd34a),
                                           Palette::Hex(0xffffff)}),
                rng.Chance(0.4));
      }
      // Only the lower plots have this area; it lies between 26 below the house and 4 above the
      // fence. For a house ending at y = 230 that is 256 to 286, so a shed's top falls between 256
      // and 273.
      if (!row.above) {
        // The far end of the back garden: a shed, vegetable beds or a trampoline.
        const double ya = hy + houseH + 26, yb = BackFence - 4;
        const double left = x + 6, right = x + plotW - 6;
        const int feature = rng.Int(0, 2);
        if (feature == 0) {
          const double sx = rng.Uniform(left, right - 18), sy = rng.Uniform(ya, yb - 13);
          AddHouseRoof(houses, sx, sy, 18, 13, rng.Pick(HouseRoofs), false, rng.Next());
          // Stones run up from the shed's middle towards the house. They are painted after the
          // pool and would lie across its water, hence the test.
          for (double py = hy + houseH + 2; !pool && py < sy - 2; py += 3.4) {
            Circle(cr, sx + 9 + rng.Uniform(-0.6, 0.6), py, 1.1);
            FillInk(cr, Palette::Hex(0xd8cfbd), 0.35);
          }
        } else if (feature == 1) {
          const double bx = rng.Uniform(left, right - 34);
          for (int i = 0; i < 3; ++i) {
            // Beds 5 deep at a pitch of 8 leave 3 of grass between them, and the last ends at ya +
            // 25.
            const double by = ya + 4 + i * 8;
            Soil(cr, bx, by, 34, 5, rng.Next());
            RoundRect(cr, bx, by, 34, 5, 1.0);
            cairo_set_source_rgba(cr, 0, 0, 0, 0);
            Ink(cr, 0.5);
            // Ten plants fit in each bed, the last at 31.3 of its 34 units.
            for (double vx = bx + 2.5; vx < bx + 33; vx += 3.2) {
              Circle(cr, vx, by + 2.5, 1.2);
              Source(cr, i == 1 ? Palette::Hex(0x8fcf4a) : Palette::Hex(0x5aa83a));
              cairo_fill_preserve(cr);
              Ink(cr, 0.3, 0.6);
            }
          }
        } else {
          // The margin of 8 holds the trampoline's radius of 7.5 with 0.5 to spare.
          const double tx = rng.Uniform(left + 8, right - 8), ty = rng.Uniform(ya + 8, yb - 8);
          low.Add([=](cairo_t* c, ScenePass pass) {
            if (pass == ScenePass::Shadow) {
              Circle(c, tx + 2.5, ty + 3.3, 7.5);
              ShadowFill(c);
              return;
            }
            Circle(c, tx, ty, 7.5);
            FillInk(c, Palette::Hex(0x2f7fc1), 0.8);
            Circle(c, tx, ty, 5.6);
            FillInk(c, Palette::Hex(0x2a2a30), 0.5);
            Circle(c, tx - 1.6, ty - 1.6, 2.2);
            Source(c, Palette::Hex(0x4a4a55), 0.8);
            cairo_fill(c);
          });
        }
      }
      x += plotW;
    }
  }
  // Street lamps on the grass strips.
  for (double x = rng.Uniform(30, 60); x < SceneWidth; x += rng.Uniform(100, 130)) {
    for (int side = 0; side < 2; ++side) {
      const double ly = side == 0 ? roadTop - 2 - strip / 2 : roadBottom + 2 + strip / 2;
      // The lower lamps are shifted by 55, about half the spacing, so the two sides alternate.
      const double lx = x + side * 55;
      low.Add([=](cairo_t* c, ScenePass p) {
        // The arm points at the road from a post 4.5 outside its edge. The arm's 2.6 and the
        // head's further 2.8 carry the lamp 0.9 over the roadway. As StreetLamp draws its own
        // shadow, only the body pass calls it.
        if (p == ScenePass::Body) StreetLamp(c, lx, ly, side == 0 ? 2.6 : -2.6);
      });
    }
  }
  // A back fence behind the lower plots, and the roofs of the next street beyond it.
  {
    const double fy = BackFence;
    cairo_rectangle(cr, -1, fy, SceneWidth + 2, 1.6);
    FillInk(cr, Palette::Hex(0xb98a58), 0.5);
    // Posts 2.6 high over a rail of 1.6 stick out by 0.5 on both sides.
    for (double fx = 4; fx < SceneWidth; fx += 12) {
      cairo_rectangle(cr, fx - 1, fy - 0.5, 2, 2.6);
      FillInk(cr, Palette::Hex(0x8e6238), 0.4);
    }
  }
  // The step is taken in the body because it depends on the house's width. Gaps of at least 30
  // leave room for the tree placed 8 to 20 past each roof.
  for (double x = rng.Uniform(-40, -20); x < SceneWidth + 10;) {
    const double w = rng.Uniform(44, 56);
    AddHouseRoof(houses, x, BackFence + rng.Uniform(10, 16), w, 36, rng.Pick(HouseRoofs),
                 rng.Chance(0.6), rng.Next());
    AddTree(trees, x + w + rng.Uniform(8, 20), BackFence + rng.Uniform(4, 10), rng.Uniform(9, 12),
            rng.Chance(0.5) ? TreeDeep : TreeGreen, rng.Next(), 9);
    x += w + rng.Uniform(30, 44);
  }
  // Roofs are laid over hedges and bushes that reach under them, and tree crowns go over both.
  low.Draw(cr, 0.28);
  houses.Draw(cr, 0.32);
  trees.Draw(cr, 0.3);
}
