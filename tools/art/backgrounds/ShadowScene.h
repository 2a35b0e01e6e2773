// A group of roadside objects of about the same height, drawn in two passes: first every
// object's shadow silhouette into one layer that is laid down at a single opacity (so that
// overlapping shadows do not darken each other), then the objects themselves in the order
// they were added.
#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

enum class ScenePass { Shadow, Body };

class ShadowScene {
 public:
  // Draws one object; called once per pass. In the shadow pass it fills its silhouette in
  // opaque black, offset along the light.
  using Item = std::function<void(cairo_t*, ScenePass)>;

  void Add(Item item);
  void Draw(cairo_t* cr, double shadowAlpha) const;

 private:
  std::vector<Item> items_;
};
