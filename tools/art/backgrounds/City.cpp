/*
 * Paints the city in two stages. The street, manholes, median islands and tree grates go straight
 * onto the context, while planters, lamps, hydrants, towers and trees are collected in four scenes
 * and drawn at the end, so they lie above the ground whatever the order of the loops. One
 * generator with a fixed seed lays everything out and hands the objects their own seeds, so an
 * added or removed draw changes everything placed after it.
 */
#include "City.h"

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

// The zero heights are placeholders: towerRow gives its copy of a style a random height before
// use.
const std::vector<FlatRoofStyle> TowerRoofs{
    {Palette::Hex(0xc9c3b8), Palette::Hex(0x8f8b86), 0, 2},
    {Palette::Hex(0xb6a48e), Palette::Hex(0x7d776f), 0, 2},
    {Palette::Hex(0xa9b4bd), Palette::Hex(0x6f7880), 0, 2},
    {Palette::Hex(0xd4b28c), Palette::Hex(0x998670), 0, 2},
    {Palette::Hex(0xbfb6c9), Palette::Hex(0x7e7888), 0, 2},
};

void AddPlanter(ShadowScene& scene, double x, double y, double w, double h, std::uint32_t seed) {
  scene.Add([=](cairo_t* cr, ScenePass pass) {
    if (pass == ScenePass::Shadow) {
      RectShadow(cr, x, y, w, h, 2.5);
      return;
    }
    RoundRect(cr, x, y, w, h, 1.4);
    FillInk(cr, Palette::Hex(0xd6d0c4), 0.8);
    RoundRect(cr, x + 0.5, y + 0.5, w - 1, 1.0, 0.5);
    Source(cr, Palette::Hex(0xf2eee6), 0.9);
    cairo_fill(cr);
    Soil(cr, x + 1.6, y + 1.6, w - 3.2, h - 3.2, seed);
    cairo_rectangle(cr, x + 1.6, y + 1.6, w - 3.2, h - 3.2);
    Ink(cr, 0.4, 0.7);
  });
  ArtRandom rng(seed);
  // A planter 6.6 high gives r = 2.1. The step of 1.7 r = 3.57 is less than a bush's width of 4.2,
  // so neighbours overlap into a hedge; a box 16 wide holds three, at 3.9, 7.47 and 11.04.
  const double r = std::min(h / 2 - 1.2, 4.2);
  for (double bx = x + r + 1.8; bx <= x + w - r - 1.6; bx += r * 1.7) {
    const Rgba flower = rng.Pick(std::vector<Rgba>{Palette::Hex(0xf06a8a), Palette::Hex(0xfbd34a),
                                                   Palette::Hex(0xff8a3a), Palette::Hex(0xffffff)});
    AddBush(scene, bx, y + h / 2, r, rng.Chance(0.5) ? TreeGreen : TreeDeep, rng.Next(), flower,
            rng.Chance(0.6));
  }
}

}  // namespace

void DrawCity(cairo_t* cr, const std::vector<LaneMark>& lanes) {
  const RoadPlan plan = PlanRoad(lanes);
  const double roadTop = plan.top - 1.5, roadBottom = plan.bottom + 1.5;
  const RoadStyle style{Palette::Hex(0x4f4c4b), Palette::Hex(0xbdb6a8), false, false};
  // Between the towers: dark courtyards.
  const TownGround ground{Palette::Hex(0xc9c2b6), 5.5, 11, Palette::Hex(0xdcd6ca), Palette::Hex(0x8f8a82)};
  const double blockTop = roadTop - 2 - ground.walk, blockBottom = roadBottom + 2 + ground.walk;
  TownStreet(cr, lanes, plan, roadTop, roadBottom, style, ground, 31);
  // The manholes index the lanes directly, so the list must hold at least five.
  Manhole(cr, 90, lanes[2].y, 3.4, style.asphalt);
  Manhole(cr, 330, lanes[4].y, 3.4, style.asphalt);
  Manhole(cr, 420, lanes[1].y, 3.4, style.asphalt);

  ArtRandom rng(3030);
  ShadowScene planters, street, towers, trees;

  for (const Divider& d : plan.dividers) {
    if (d.kind != Divider::Median) continue;
    MedianIsland(cr, d.y0, d.y1, style, rng.Next());
    const double inset = 1.8 + 1.0;
    // The inset of 2.8 applies on both sides, so a median 15 wide gets planters 9.4 deep.
    const double ph = d.y1 - d.y0 - 2 * inset;
    // Starts are at least 40 apart and planters less than 30 wide, which leaves gaps of more than
    // 10.
    for (double x = rng.Uniform(4, 16); x < SceneWidth; x += rng.Uniform(40, 52)) {
      const double pw = rng.Uniform(22, 30);
      AddPlanter(planters, x, d.y0 + inset, pw, ph, rng.Next());
    }
  }

  // Pavement planters and lamps along the kerbs.
  for (int side = 0; side < 2; ++side) {
    const bool above = side == 0;
    const double y0 = above ? blockTop + 2 : roadBottom + 4.4;
    // A slot is at least 52 long and its parts keep to separate stretches: planter or tree up to x
    // + 22, lamp between 28 and 36, hydrant between 40 and 46. Widening one of them can make it
    // run into the next.
    for (double x = rng.Uniform(6, 20); x < SceneWidth; x += rng.Uniform(52, 70)) {
      if (rng.Chance(0.6)) {
        AddPlanter(planters, x, y0, rng.Uniform(16, 22), 6.6, rng.Next());
      } else {
        // A street tree in an iron grate.
        const double tx = x + 9, ty = y0 + 3.3;
        cairo_rectangle(cr, tx - 4.2, ty - 4.2, 8.4, 8.4);
        FillInk(cr, Palette::Hex(0x4a4642), 0.6);
        for (double r = 1.4; r < 4.2; r += 1.2) {
          Circle(cr, tx, ty, r);
        }
        Source(cr, Palette::Hex(0x7a746c), 0.9);
        cairo_set_line_width(cr, 0.4);
        cairo_stroke(cr);
        AddTree(trees, tx, ty, rng.Uniform(7, 8.5), rng.Chance(0.5) ? TreeDeep : TreeGreen,
                rng.Next(), 9);
      }
      const double lx = x + rng.Uniform(28, 36);
      const double ly = above ? roadTop - 4 : roadBottom + 4;
      // The callback runs in street.Draw, after these locals are gone, so it must capture by
      // value. It ignores the shadow pass, so the lamp casts no shadow.
      street.Add([=](cairo_t* c, ScenePass p) {
        if (p == ScenePass::Body) StreetLamp(c, lx, ly, above ? 2.6 : -2.6);
      });
      if (rng.Chance(0.5)) {
        const double hx = x + rng.Uniform(40, 46);
        street.Add([=](cairo_t* c, ScenePass p) {
          if (p == ScenePass::Body) Hydrant(c, hx, ly);
        });
      }
    }
  }

  // Towers: tall blocks with deep shadows and busy roofs.
  auto towerRow = [&](double y0, double y1, bool above) {
    // The row starts left of the scene, so its first tower does not begin flush with the edge. w
    // is the whole slot; the tower takes w - gap of it, and the passage makes up the rest.
    double x = rng.Uniform(-30, -6);
    while (x < SceneWidth + 6) {
      const double w = rng.Uniform(52, 96);
      const double gap = rng.Uniform(3, 8);  // a service passage between towers
      const double inset = rng.Uniform(0, 3);
      FlatRoofStyle s = rng.Pick(TowerRoofs);
      s.height = rng.Uniform(14, 24);
      // The inset moves the side facing the road and leaves the outer side in place, so the fronts
      // are uneven along the street.
      const double ty = above ? y0 : y0 + inset;
      const double th = y1 - y0 - inset;
      // Some towers step back: a smaller, taller crown on the roof, which then carries the
      // tower's big rooftop feature itself.
      const bool crowned = rng.Chance(0.45) && w > 60 && th > 30;
      if (crowned) s.detail = 1;
      AddFlatRoof(towers, x + 1, ty, w - gap, th, s, rng.Next());
      if (crowned) {
        FlatRoofStyle crown = s;
        crown.rim = Lighter(s.rim, 0.12);
        crown.height = 6;
        crown.detail = 2;
        // The crown is sized from the tower and added after it, with a plain roof beneath so that
        // two large features do not compete.
        const double cw = (w - gap) * rng.Uniform(0.45, 0.6), ch = th * rng.Uniform(0.4, 0.55);
        const double cy = above ? ty + rng.Uniform(th * 0.45, th - ch - 5) : ty + rng.Uniform(5, th * 0.3);
        AddFlatRoof(towers, x + rng.Uniform(6, w - gap - cw - 4), cy, cw, ch, crown, rng.Next());
      }
      x += w;
    }
  };
  towerRow(-20, blockTop - 2, true);
  towerRow(blockBottom + 2, SceneHeight + 20, false);
  // The scenes are painted in this order, so tree crowns may cover the edge of a tower.
  planters.Draw(cr, 0.3);
  street.Draw(cr, 0.28);
  towers.Draw(cr, 0.42);
  trees.Draw(cr, 0.3);
}
