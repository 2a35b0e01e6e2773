// Buildings seen from above, by their roofs: pitched house roofs (hipped or gabled, with
// chimneys or solar panels), flat roofs with a parapet and rooftop plant, warehouse roofs of
// corrugated sheet, and the striped awnings over shop fronts. Each casts its shadow into the
// scene's shadow layer.
#pragma once

#include <cstdint>
#include <vector>

#include "Palette.h"
#include "ShadowScene.h"

// The lit, middle and shaded tones of a pitched roof.
struct RoofColours {
  Rgba light, mid, dark;
};

// The roofs of houses: terracotta, slate blue, brown shingle, green tin and ochre.
extern const std::vector<RoofColours> HouseRoofs;
// The sheets of warehouse roofs.
extern const std::vector<Rgba> WarehouseSheets;

// A flat roof: its parapet and membrane colours, how high it stands (the length of its shadow)
// and how much stands on it.
struct FlatRoofStyle {
  Rgba rim, roof;
  double height;
  int detail;  // 0 plain, 1 shops, 2 city towers
};

// A pitched house roof seen from above: hipped (four facets) or gabled (two, ridge along x).
void AddHouseRoof(ShadowScene& scene, double x, double y, double w, double h, const RoofColours& c,
                  bool hipped, std::uint32_t seed);
// A flat roof with a parapet; from detail 1 on it carries rooftop plant laid out on a grid of
// cells, and at detail 2 a large feature as well.
void AddFlatRoof(ShadowScene& scene, double x, double y, double w, double h, FlatRoofStyle style,
                 std::uint32_t seed);
// A warehouse under a low-pitched metal roof: corrugated sheets, a ridge along its length,
// translucent roof-light strips and a row of ventilators.
void AddWarehouseRoof(ShadowScene& scene, double x, double y, double w, double h, Rgba sheet,
                      std::uint32_t seed);
// A shop awning over the pavement from the shop front at y, `depth` deep towards the road
// (downwards when facesDown): stripes of a and b across it and a scalloped front edge.
void AddAwning(ShadowScene& scene, double x, double y, double w, double depth, bool facesDown, Rgba a,
               Rgba b);
