/*
 * Paints the ground, road and garden details straight onto the canvas, while roofs, awnings,
 * street objects and trees are collected in four shadow scenes. The scenes are drawn at the very
 * end, so anything painted directly lies beneath them, whatever the order in the code. Positions
 * are worked outwards from the road edges that PlanRoad gives. One random generator runs through
 * the whole layout, so adding or removing a draw changes what follows it.
 */
#include "Streets.h"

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

struct AwningColours {
  Rgba a, b;
};

const std::vector<AwningColours> Awnings{
    {Palette::Hex(0xe8432e), Palette::Hex(0xf7efe0)}, {Palette::Hex(0x2f7fc1), Palette::Hex(0xf7efe0)},
    {Palette::Hex(0x3f9a4a), Palette::Hex(0xf3e7c6)}, {Palette::Hex(0xf0a420), Palette::Hex(0xfff3d6)},
    {Palette::Hex(0x9a4fb3), Palette::Hex(0xf7efe0)}, {Palette::Hex(0xd9485f), Palette::Hex(0xffd9a0)},
};

const std::vector<Rgba> ShopMembranes{Palette::Hex(0x8c8780), Palette::Hex(0xd8d4cc), Palette::Hex(0x64605c),
                                       Palette::Hex(0x86967a), Palette::Hex(0xa39486)};

const std::vector<Rgba> ShopRims{Palette::Hex(0xd6b48a), Palette::Hex(0xc98c6a), Palette::Hex(0xb8b0a4),
                                  Palette::Hex(0xe0c9a0), Palette::Hex(0xa9b7b8), Palette::Hex(0xcfa27c)};

// Fills one side of the street with adjoining shops from beyond the left edge to beyond the right.
// front is the y of the shop faces: it stays fixed while the depth varies by up to 8, so the faces
// line up and only the backs are uneven. Nothing is painted here; the pieces go into the three
// scenes.
void ShopRow(ShadowScene& roofs, ShadowScene& awnings, ShadowScene& street, double front, bool above,
             double depth, ArtRandom& rng) {
  double x = rng.Uniform(-20, -4);
  while (x < SceneWidth + 4) {
    const double w = rng.Uniform(46, 72);
    const double d = depth - rng.Uniform(0, 8);
    const double y = above ? front - d : front;
    const Rgba rim = rng.Pick(ShopRims);
    if (rng.Chance(0.3)) {
      // An older shop under a pitched roof, its ridge along the street.
      AddHouseRoof(roofs, x, y, w - 1, d, rng.Pick(HouseRoofs), rng.Chance(0.3) && w > d, rng.Next());
    } else {
      // Mixing some of the rim colour into the membrane ties the two together. The width w - 1
      // leaves a narrow gap to the next shop.
      const FlatRoofStyle roof{rim, Palette::Mix(rng.Pick(ShopMembranes), rim, 0.15), rng.Uniform(6, 9), 1};
      AddFlatRoof(roofs, x, y, w - 1, d, roof, rng.Next());
    }
    // Picked even when the shop gets no awning, because the parasols use the same pair of colours.
    const AwningColours& c = rng.Pick(Awnings);
    if (rng.Chance(0.85)) {
      // The awning is centred on the shop: at w = 60 and a factor of 0.6 it is 36 wide and starts
      // at x + 12.
      const double aw = w * rng.Uniform(0.55, 0.8);
      AddAwning(awnings, x + (w - aw) / 2, front, aw, rng.Uniform(4.5, 6), !above, c.a, c.b);
    }
    // A café spills its parasols onto the pavement now and then.
    if (rng.Chance(0.3)) {
      const double py = above ? front + 9.5 : front - 9.5;
      // The narrowest shop, 46 wide, gets three parasols at 10, 23 and 36; one of 72 gets five,
      // the last at 62.
      for (double px = x + 10; px < x + w - 8; px += 13) AddParasol(street, px, py, 4.2, c.a, c.b);
    }
    x += w;
  }
}

}  // namespace

void DrawStreets(cairo_t* cr, const std::vector<LaneMark>& lanes) {
  const RoadPlan plan = PlanRoad(lanes);
  const double roadTop = plan.top - 1.5, roadBottom = plan.bottom + 1.5;
  const RoadStyle style{Palette::Hex(0x5b5755), Palette::Hex(0x8cbf4e), true, false};
  // Behind the shops: paved service yards with bins, closed to traffic, then the next block's
  // roofs.
  const TownGround ground{Palette::Hex(0xd6cab4), 4.6, 14, Palette::Hex(0xe2dbcb), Palette::Hex(0x9d968b)};
  const double walk = ground.walk;
  // The shop faces stand one pavement width behind the outer edge of the 2-unit kerb.
  const double backTop = roadTop - 2 - walk, backBottom = roadBottom + 2 + walk;
  TownStreet(cr, lanes, plan, roadTop, roadBottom, style, ground, 11);
  // The manholes use indexes 1 and 2, so lanes must hold at least three entries.
  Manhole(cr, 140, lanes[1].y, 3.2, style.asphalt);
  Manhole(cr, 380, lanes[2].y, 3.2, style.asphalt);

  ArtRandom rng(2020);
  ShadowScene roofs, awnings, street, trees;

  // The median: grass, flower beds and trees, with its kerbs.
  for (const Divider& d : plan.dividers) {
    if (d.kind != Divider::Median) continue;
    MedianIsland(cr, d.y0, d.y1, style, 18);
    const double mid = (d.y0 + d.y1) / 2;
    for (double x = rng.Uniform(8, 20); x < SceneWidth; x += rng.Uniform(44, 58)) {
      // The size is capped by half the median's height less 0.5, to keep the tree between the
      // kerbs: a median 16 high gives 7.5, one 24 high gives the full 9.
      AddTree(trees, x, mid, std::min(9.0, (d.y1 - d.y0) / 2 - 0.5), rng.Chance(0.3) ? TreeOlive : TreeGreen,
              rng.Next(), 8);
      // Four bushes stand at 12, 18, 24 and 30 past the tree, which ends the bed well before the
      // next tree, at least 44 away.
      for (double bx = x + 12; bx < x + 34; bx += 6) {
        const Rgba flower =
            rng.Pick(std::vector<Rgba>{Palette::Hex(0xf06a8a), Palette::Hex(0xfbd34a), Palette::Hex(0xfff4f0)});
        AddBush(street, bx, mid + rng.Uniform(-2.5, 2.5), 2.6, TreeDeep, rng.Next(), flower, true);
      }
    }
  }

  // A depth of backTop - 6 puts the backs of the upper shops between y = 6 and y = 14, wherever
  // the road lies. The lower row is at most 56 deep, leaving at least 14 of yard before the
  // terrace fence at backBottom + 70.
  ShopRow(roofs, awnings, street, backTop, true, backTop - 6, rng);
  ShopRow(roofs, awnings, street, backBottom, false, 56, rng);
  // Terraced houses behind the lower yards: one long row of pitched roofs.
  {
    const double ty = backBottom + 76;
    Lawn(cr, ty - 6, SceneHeight, Palette::Hex(0x86bd4c), 19, false);
    cairo_rectangle(cr, -1, ty - 6, SceneWidth + 2, 1.4);
    FillInk(cr, Palette::Hex(0xb98a58), 0.5);
    double x = rng.Uniform(-24, -4);
    const RoofColours& terrace = rng.Pick(HouseRoofs);
    while (x < SceneWidth + 4) {
      const double w = rng.Uniform(24, 30);
      // Most houses share the colours picked for the row; the rest draw their own, which may turn
      // out to be the same.
      const RoofColours& c = rng.Chance(0.6) ? terrace : rng.Pick(HouseRoofs);
      AddHouseRoof(roofs, x, ty, w, 44, c, false, rng.Next());
      // Each house has a narrow back garden behind a wooden fence.
      const double gy = ty + 44;
      cairo_move_to(cr, x, gy);
      cairo_line_to(cr, x, SceneHeight + 1);
      Source(cr, Palette::Hex(0xb98a58));
      cairo_set_line_width(cr, 1.2);
      // Keeping the path lets the ink go over the same fence line.
      cairo_stroke_preserve(cr);
      Ink(cr, 0.35, 0.8);
      if (rng.Chance(0.5)) {
        RoundRect(cr, x + 3, gy + 2, w - 6, 7, 0.8);
        FillInk(cr, Palette::Hex(0xc7a27a), 0.5);
      }
      // A garden gets a tree or a bush, never both: 40% have a tree, half of the other 60% a bush,
      // and 30% neither.
      if (rng.Chance(0.4)) {
        AddTree(trees, x + w / 2 + rng.Uniform(-4, 4), gy + rng.Uniform(16, 22), rng.Uniform(8, 10.5),
                rng.Chance(0.3) ? TreeAutumn : TreeGreen, rng.Next(), 8);
      } else if (rng.Chance(0.5)) {
        AddBush(street, x + rng.Uniform(5, w - 5), gy + rng.Uniform(14, 22), rng.Uniform(3, 4.2),
                TreeDeep, rng.Next(), Palette::Hex(0xf06a8a), rng.Chance(0.5));
      }
      x += w;
    }
  }
  // Dumpsters in the yards.
  for (double x = rng.Uniform(10, 40); x < SceneWidth; x += rng.Uniform(50, 90)) {
    const double y = backBottom + 66;
    const Rgba body = rng.Chance(0.5) ? Palette::Hex(0x3e8a4c) : Palette::Hex(0x2f6fb0);
    // Captured by value, as x changes on each turn and the callback runs only when the scene is
    // drawn.
    street.Add([=](cairo_t* c, ScenePass p) {
      if (p == ScenePass::Shadow) {
        RectShadow(c, x, y - 3, 12, 6.5, 2.5);
        return;
      }
      RoundRect(c, x, y - 3, 12, 6.5, 0.8);
      FillInk(c, body, 0.7);
      // Two lids of 4.9 leave 0.6 between them and 0.8 of the body at either end of its 12 units.
      for (double lx : {x + 0.8, x + 6.3}) {
        RoundRect(c, lx, y - 2.3, 4.9, 5.1, 0.6);
        FillInk(c, Lighter(body, 0.2), 0.4);
        cairo_rectangle(c, lx + 0.4, y - 2.0, 4.1, 0.8);
        Source(c, Lighter(body, 0.5), 0.7);
        cairo_fill(c);
      }
    });
  }

  // Street trees in pits, lamps, hydrants, benches, bike racks on both pavements.
  const double walkY[2] = {roadTop - 2 - walk / 2, roadBottom + 2 + walk / 2};
  for (int side = 0; side < 2; ++side) {
    const bool above = side == 0;
    const double wy = walkY[side];
    // The road lies below the upper pavement and above the lower one, so the 4-unit shift changes
    // sign with the side.
    const double nearRoad = above ? wy + 4 : wy - 4;
    for (double x = rng.Uniform(10, 30); x < SceneWidth + 10; x += rng.Uniform(58, 74)) {
      Soil(cr, x - 4.5, nearRoad - 4.5, 9, 9, rng.Next());
      cairo_rectangle(cr, x - 4.5, nearRoad - 4.5, 9, 9);
      Ink(cr, 0.6);
      AddTree(trees, x, nearRoad, rng.Uniform(7, 8.5), rng.Chance(0.5) ? TreeGreen : TreeDeep,
              rng.Next(), 9);
      const double lx = x + rng.Uniform(22, 30);
      // StreetLamp paints its own shadow, so the shadow pass is skipped; otherwise the whole lamp
      // would also land in the shadow layer.
      street.Add([=](cairo_t* c, ScenePass p) {
        if (p == ScenePass::Body) StreetLamp(c, lx, above ? wy + 3 : wy - 3, above ? 4.5 : -4.5);
      });
      const int extra = rng.Int(0, 4);
      const double ex = x + rng.Uniform(36, 46);
      // Drawn whether or not a scooter is chosen, so the choice made by extra does not shift the
      // random numbers after it.
      const Rgba paint = rng.Pick(std::vector<Rgba>{Palette::Hex(0xe8432e), Palette::Hex(0x2f9fd0),
                                                    Palette::Hex(0xf0a420), Palette::Hex(0x6fbf4a)});
      street.Add([=](cairo_t* c, ScenePass p) {
        if (p == ScenePass::Shadow) return;
        if (extra == 0) Hydrant(c, ex, nearRoad);
        else if (extra == 1) Bench(c, ex, above ? wy - 4 : wy + 0.4, 9);
        else if (extra == 2) BikeRack(c, ex, nearRoad, 3, Palette::Hex(0x2f7fc1));
        else if (extra == 3) Bin(c, ex, nearRoad, Palette::Hex(0x3e7f4a));
        else {
          Scooter(c, ex, nearRoad, paint);
          Scooter(c, ex + 5, nearRoad, Palette::Hex(0xf4efe2));
        }
      });
    }
  }
  // Lowest first: awnings cover roof edges, parasols and lamps cover awnings, and tree crowns
  // cover them all.
  roofs.Draw(cr, 0.34);
  awnings.Draw(cr, 0.28);
  street.Draw(cr, 0.28);
  trees.Draw(cr, 0.3);
}
