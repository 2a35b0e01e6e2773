#include "MiniLevelRenderer.h"

#include <cmath>

#include "SheetManifest.h"
#include "SvgRasterizer.h"
#include "backgrounds/Drawing.h"
#include "backgrounds/LevelBackground.h"

RenderedFrame MiniLevelRenderer::Render(int layout, double scale) {
  const double w = MiniLevelCanvasW, h = MiniLevelCanvasH;
  // The picture keeps the background's 3:2 shape inside a border of `inset` units.
  const double inset = 3, radius = 9;
  Surface canvas(SvgRasterizer::CanvasPixels(w, scale), SvgRasterizer::CanvasPixels(h, scale));
  cairo_t* cr = cairo_create(canvas.Get());
  cairo_translate(cr, SvgRasterizer::CanvasShift(w, scale), SvgRasterizer::CanvasShift(h, scale));
  cairo_scale(cr, scale, scale);

  // A soft drop shadow under the frame.
  RoundRect(cr, 1.5, 2.5, w - 2.5, h - 2.5, radius);
  cairo_set_source_rgba(cr, 0.08, 0.05, 0.02, 0.35);
  cairo_fill(cr);

  cairo_save(cr);
  RoundRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, radius - 2);
  cairo_clip(cr);
  cairo_translate(cr, inset, inset);
  cairo_scale(cr, (w - 2 * inset) / 480.0, (h - 2 * inset) / 320.0);
  DrawLevelBackground(cr, layout);
  cairo_restore(cr);

  // The border: a dark outline with a warm light rim inside it.
  RoundRect(cr, inset - 1, inset - 1, w - 2 * inset + 2, h - 2 * inset + 2, radius - 1);
  cairo_set_source_rgb(cr, 0.17, 0.10, 0.06);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  RoundRect(cr, inset + 1, inset + 1, w - 2 * inset - 2, h - 2 * inset - 2, radius - 3);
  cairo_set_source_rgba(cr, 1.0, 0.86, 0.55, 0.85);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_destroy(cr);
  return RenderedFrame::Trim(canvas);
}
