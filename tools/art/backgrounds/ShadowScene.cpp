/*
 * Runs the stored callbacks twice, shadows into a cairo group and then bodies onto the target,
 * saving cairo state around each call so settings don't leak.
 */
#include "ShadowScene.h"

#include <utility>

void ShadowScene::Add(Item item) { items_.push_back(std::move(item)); }

void ShadowScene::Draw(cairo_t* cr, double shadowAlpha) const {
  cairo_push_group(cr);
  for (const Item& item : items_) {
    cairo_save(cr);
    item(cr, ScenePass::Shadow);
    cairo_restore(cr);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, shadowAlpha);
  for (const Item& item : items_) {
    cairo_save(cr);
    item(cr, ScenePass::Body);
    cairo_restore(cr);
  }
}
