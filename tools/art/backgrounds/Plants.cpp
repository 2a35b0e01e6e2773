/*
 * Builds canopies from random puffs and hands them to a ShadowScene as callbacks that draw one
 * pass at a time. The puffs are computed once, when a plant is added, and captured by value, so
 * its shadow and body share one outline. Trees, shrubs and hedges lay out their puffs differently
 * but go through the same drawing routine. The verge planter queues its shrubs and trees in two
 * scenes, while its wildflowers are painted on the context at once.
 */
#include "Plants.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ArtRandom.h"
#include "Drawing.h"

namespace {

constexpr Leafage HedgeGreen{Palette::Hex(0x4d8c30), Palette::Hex(0x72b246), Palette::Hex(0x356a20)};

struct Blob {
  double x, y, r;
};

// A round canopy made of overlapping puffs, outlined only around the outside.
std::vector<Blob> CanopyBlobs(double x, double y, double r, std::uint32_t seed) {
  ArtRandom rng(seed);
  std::vector<Blob> blobs{{x, y, r * 0.62}};
  const int n = rng.Int(6, 8);
  const double turn = rng.Uniform(0, 2 * Pi);
  for (int i = 0; i < n; ++i) {
    // Even angles with a little jitter. For r = 10 the ring reaches at most 4.8 + 5.4 = 10.2 from
    // the centre, so r is close to the outer radius.
    const double a = turn + i * 2 * Pi / n + rng.Uniform(-0.25, 0.25);
    const double d = r * rng.Uniform(0.36, 0.48);
    blobs.push_back({x + std::cos(a) * d, y + std::sin(a) * d, r * rng.Uniform(0.42, 0.54)});
  }
  return blobs;
}

void DrawBlobs(cairo_t* cr, ScenePass pass, const std::vector<Blob>& blobs, const Leafage& leaf,
               double height, double outline, std::uint32_t seed) {
  if (pass == ScenePass::Shadow) {
    const double dx = ShadowDx * height, dy = ShadowDy * height;
    for (const Blob& b : blobs) Circle(cr, b.x + dx, b.y + dy, b.r);
    ShadowFill(cr);
    return;
  }
  for (const Blob& b : blobs) Circle(cr, b.x, b.y, b.r);
  // The path is kept for the fill after the stroke. The outline is stroked at twice its width,
  // then the fill hides its inner half and the lines between puffs, leaving a rim around the whole
  // canopy.
  cairo_path_t* path = cairo_copy_path(cr);
  Ink(cr, outline * 2);
  cairo_append_path(cr, path);
  Source(cr, leaf.base);
  cairo_fill(cr);
  cairo_path_destroy(path);
  // Shade on the lower right of each puff, light on the upper left.
  for (const Blob& b : blobs) {
    Circle(cr, b.x + b.r * 0.18, b.y + b.r * 0.22, b.r * 0.8);
  }
  cairo_save(cr);
  for (const Blob& b : blobs) Circle(cr, b.x, b.y, b.r);
  cairo_clip(cr);
  Source(cr, leaf.dark, 0.0);
  cairo_new_path(cr);
  for (const Blob& b : blobs) {
    // Shifted by about 0.26 of the radius and 0.72 as large, the lit disc stays inside its puff.
    // One fill for all discs keeps the alpha from building up where they overlap.
    Circle(cr, b.x - b.r * 0.16, b.y - b.r * 0.2, b.r * 0.72);
  }
  Source(cr, leaf.light, 0.55);
  cairo_fill(cr);
  ArtRandom rng(seed);
  for (const Blob& b : blobs) {
    if (rng.Chance(0.6)) {
      Circle(cr, b.x - b.r * 0.35, b.y - b.r * 0.4, b.r * 0.22);
      Source(cr, Lighter(leaf.light, 0.35), 0.7);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
  // Leaf marks.
  for (const Blob& b : blobs) {
    if (rng.Chance(0.5)) {
      const double a = rng.Uniform(0, 2 * Pi);
      cairo_arc(cr, b.x, b.y, b.r * 0.55, a, a + 0.9);
      Source(cr, leaf.dark, 0.7);
      cairo_set_line_width(cr, outline * 0.6);
      cairo_stroke(cr);
    }
  }
}

}  // namespace

void AddTree(ShadowScene& scene, double x, double y, double r, const Leafage& leaf, std::uint32_t seed,
             double height) {
  const std::vector<Blob> blobs = CanopyBlobs(x, y, r, seed);
  scene.Add([=](cairo_t* cr, ScenePass pass) { DrawBlobs(cr, pass, blobs, leaf, height, 0.8, seed); });
}

void AddBush(ShadowScene& scene, double x, double y, double r, const Leafage& leaf, std::uint32_t seed,
             Rgba flower, bool flowers) {
  const std::vector<Blob> blobs = CanopyBlobs(x, y, r, seed);
  scene.Add([=](cairo_t* cr, ScenePass pass) {
    DrawBlobs(cr, pass, blobs, leaf, 2.5, 0.65, seed);
    if (pass == ScenePass::Body && flowers) {
      // A changed seed keeps the flowers from repeating the highlights' random sequence. r = 4
      // gives 8 flowers, centred at most 3.2 from the middle.
      ArtRandom rng(seed ^ 0x5151u);
      for (int i = 0, n = static_cast<int>(r * 2.2); i < n; ++i) {
        const double a = rng.Uniform(0, 2 * Pi), d = rng.Uniform(0, r * 0.8);
        Circle(cr, x + std::cos(a) * d, y + std::sin(a) * d, 0.75);
        Source(cr, flower);
        cairo_fill_preserve(cr);
        Ink(cr, 0.3, 0.8);
      }
    }
  });
}

void AddHedge(ShadowScene& scene, double x0, double x1, double y, double half, std::uint32_t seed) {
  ArtRandom rng(seed);
  std::vector<Blob> blobs;
  // Puffs overlap, being 0.8 half apart with a radius of at least 0.92 half. From 0 to 20 with
  // half 5 they stand at 5, 9 and 13; the 0.01 absorbs rounding. half must be above zero or the
  // loop does not advance.
  for (double x = x0 + half; x <= x1 - half + 0.01; x += half * 0.8) {
    blobs.push_back({x, y + rng.Uniform(-0.3, 0.3), half * rng.Uniform(0.92, 1.08)});
  }
  if (blobs.empty()) return;
  scene.Add([=](cairo_t* cr, ScenePass pass) { DrawBlobs(cr, pass, blobs, HedgeGreen, 3, 0.7, seed); });
}

void AddHedgeV(ShadowScene& scene, double x, double y0, double y1, double half, std::uint32_t seed) {
  ArtRandom rng(seed);
  std::vector<Blob> blobs;
  for (double y = y0 + half; y <= y1 - half + 0.01; y += half * 0.8) {
    blobs.push_back({x + rng.Uniform(-0.3, 0.3), y, half * rng.Uniform(0.92, 1.08)});
  }
  if (blobs.empty()) return;
  scene.Add([=](cairo_t* cr, ScenePass pass) { DrawBlobs(cr, pass, blobs, HedgeGreen, 3, 0.7, seed); });
}

void PlantVerge(cairo_t* cr, ShadowScene& shrubs, ShadowScene& trees, double yNear, double yFar,
                ArtRandom& rng) {
  const double lo = std::min(yNear, yFar), hi = std::max(yNear, yFar);
  for (double x = rng.Uniform(0, 16); x < SceneWidth + 8; x += rng.Uniform(26, 48)) {
    if (rng.Chance(0.25) && hi - lo > 14) {
      AddTree(trees, x, (lo + hi) / 2 + rng.Uniform(-2, 2), rng.Uniform(8, 10),
              rng.Chance(0.5) ? TreeDeep : TreeGreen, rng.Next(), 8);
      continue;
    }
    const int n = rng.Int(2, 4);
    for (int i = 0; i < n; ++i) {
      const double r = rng.Uniform(2.8, 5.2);
      // std::clamp needs its lower bound no higher than its upper one, so the verge must be at
      // least 2r deep, up to 10.4 for the largest shrub.
      const double by = std::clamp(rng.Uniform(lo + r + 1, hi - r - 1), lo + r, hi - r);
      AddBush(shrubs, x + i * rng.Uniform(4.5, 6.5), by, r,
              rng.Pick(std::vector<Leafage>{TreeGreen, TreeOlive, TreeDeep}), rng.Next(),
              rng.Pick(std::vector<Rgba>{Palette::Hex(0xfbd34a), Palette::Hex(0xffffff),
                                         Palette::Hex(0xf06a8a)}),
              rng.Chance(0.3));
    }
  }
  for (int i = 0; i < 14; ++i) {
    const double fx = rng.Uniform(0, SceneWidth), fy = rng.Uniform(lo + 1, hi - 1);
    const Rgba flower =
        rng.Pick(std::vector<Rgba>{Palette::Hex(0xfbd34a), Palette::Hex(0xffffff), Palette::Hex(0xb07ae0)});
    for (int k = 0; k < 6; ++k) {
      Circle(cr, fx + rng.Uniform(-3, 3), fy + rng.Uniform(-1.5, 1.5), 0.5);
      Source(cr, flower, 0.9);
      cairo_fill(cr);
    }
  }
}
