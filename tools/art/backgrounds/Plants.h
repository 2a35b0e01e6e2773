// Trees, shrubs and hedges seen from above: canopies of overlapping puffs, outlined only around
// the outside, lit on the upper left and casting their shadows into the scene's shadow layer.
#pragma once

#include <cstdint>

#include "Palette.h"
#include "ShadowScene.h"

class ArtRandom;

// The three tones of a canopy.
struct Leafage {
  Rgba base, light, dark;
};

constexpr Leafage TreeGreen{Palette::Hex(0x5c9e36), Palette::Hex(0x8ccd52), Palette::Hex(0x3f7a26)};
constexpr Leafage TreeDeep{Palette::Hex(0x3f8a3a), Palette::Hex(0x6fbb55), Palette::Hex(0x2c6428)};
constexpr Leafage TreeOlive{Palette::Hex(0x7a9a32), Palette::Hex(0xa9c84e), Palette::Hex(0x5a7a22)};
constexpr Leafage TreeAutumn{Palette::Hex(0xd98b2b), Palette::Hex(0xf2b54b), Palette::Hex(0xa8631c)};
constexpr Leafage TreeRed{Palette::Hex(0xc2502e), Palette::Hex(0xe27a4a), Palette::Hex(0x8e3520)};

// A round tree of radius r whose canopy stands `height` above the ground.
void AddTree(ShadowScene& scene, double x, double y, double r, const Leafage& leaf, std::uint32_t seed,
             double height = 7);
// A round shrub, optionally flowering.
void AddBush(ShadowScene& scene, double x, double y, double r, const Leafage& leaf, std::uint32_t seed,
             Rgba flower = Palette::Hex(0), bool flowers = false);
// A trimmed hedge along x from x0 to x1, centred on y.
void AddHedge(ShadowScene& scene, double x0, double x1, double y, double half, std::uint32_t seed);
// A vertical hedge from y0 to y1 at x.
void AddHedgeV(ShadowScene& scene, double x, double y0, double y1, double half, std::uint32_t seed);
// A grass verge between two y: clumps of shrubs of mixed sizes, a tree now and then and
// wildflowers drawn straight into the grass.
void PlantVerge(cairo_t* cr, ShadowScene& shrubs, ShadowScene& trees, double yNear, double yFar,
                ArtRandom& rng);
