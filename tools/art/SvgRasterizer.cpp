#include "SvgRasterizer.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

int SvgRasterizer::CanvasPixels(double base, double scale) {
  return std::max(1, int(std::lround(base * scale)));
}

double SvgRasterizer::CanvasShift(double base, double scale) {
  return (CanvasPixels(base, scale) - base * scale) / 2.0;
}

namespace {

std::string TakeMessage(GError* err) {
  std::string msg = err && err->message ? err->message : "unknown error";
  if (err) g_error_free(err);
  return msg;
}

/// An opened SVG with the size it declares; frees the handle when it goes.
struct OpenedSvg {
  RsvgHandle* handle = nullptr;
  gboolean hasW = FALSE, hasH = FALSE, hasViewBox = FALSE;
  RsvgLength w{}, h{};
  RsvgRectangle viewBox{};

  explicit OpenedSvg(const std::string& path) {
    if (!std::filesystem::exists(path)) throw std::runtime_error(path + ": missing");
    GError* err = nullptr;
    handle = rsvg_handle_new_from_file(path.c_str(), &err);
    if (!handle) throw std::runtime_error(path + ": malformed SVG (" + TakeMessage(err) + ")");
    rsvg_handle_get_intrinsic_dimensions(handle, &hasW, &w, &hasH, &h, &hasViewBox, &viewBox);
  }
  ~OpenedSvg() { g_object_unref(handle); }
  OpenedSvg(const OpenedSvg&) = delete;
  OpenedSvg& operator=(const OpenedSvg&) = delete;

  bool HasPixelSize() const { return hasW && hasH && w.unit == RSVG_UNIT_PX && h.unit == RSVG_UNIT_PX; }
};

/// The SVG's width, height and viewBox must all be the canvas it is drawn on.
void CheckCanvas(const OpenedSvg& svg, const std::string& path, double canvasW, double canvasH) {
  auto same = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
  const bool sizeMatches = svg.HasPixelSize() && same(svg.w.length, canvasW) && same(svg.h.length, canvasH);
  const bool viewBoxMatches = !svg.hasViewBox || (same(svg.viewBox.x, 0) && same(svg.viewBox.y, 0) &&
                                                  same(svg.viewBox.width, canvasW) && same(svg.viewBox.height, canvasH));
  if (!sizeMatches || !viewBoxMatches) {
    char want[64];
    std::snprintf(want, sizeof want, "%gx%g", canvasW, canvasH);
    throw std::runtime_error(path + ": width, height and viewBox must be the set's canvas " + want);
  }
}

/// Renders the document into a transparent surface of w × h pixels, its canvas filling `viewport`.
Surface Draw(OpenedSvg& svg, const std::string& path, int w, int h, const RsvgRectangle& viewport) {
  Surface out(w, h);
  cairo_t* cr = cairo_create(out.Get());
  // Lettering is laid out unhinted, so that a caption keeps its shape and place at every scale.
  cairo_font_options_t* fonts = cairo_font_options_create();
  cairo_font_options_set_hint_style(fonts, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(fonts, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, fonts);
  cairo_font_options_destroy(fonts);
  GError* err = nullptr;
  const gboolean ok = rsvg_handle_render_document(svg.handle, cr, &viewport, &err);
  cairo_destroy(cr);
  if (!ok) throw std::runtime_error(path + ": cannot render SVG (" + TakeMessage(err) + ")");
  return out;
}

Surface DrawOnCanvas(OpenedSvg& svg, const std::string& path, double canvasW, double canvasH, double scale) {
  const RsvgRectangle viewport{SvgRasterizer::CanvasShift(canvasW, scale), SvgRasterizer::CanvasShift(canvasH, scale),
                               canvasW * scale, canvasH * scale};
  return Draw(svg, path, SvgRasterizer::CanvasPixels(canvasW, scale), SvgRasterizer::CanvasPixels(canvasH, scale),
              viewport);
}

}  // namespace

Surface SvgRasterizer::Render(const std::string& path, double canvasW, double canvasH, double scale) {
  OpenedSvg svg(path);
  CheckCanvas(svg, path, canvasW, canvasH);
  return DrawOnCanvas(svg, path, canvasW, canvasH, scale);
}

Surface SvgRasterizer::RenderMoved(const std::string& path, double sourceW, double sourceH, double canvasW,
                                   double canvasH, double dx, double dy, double scale) {
  OpenedSvg svg(path);
  CheckCanvas(svg, path, sourceW, sourceH);
  const int cw = CanvasPixels(canvasW, scale), ch = CanvasPixels(canvasH, scale);
  // The drawing is rendered whole on a surface that holds both it and the canvas, so that what
  // would be cut off at the canvas's edges shows before the canvas is cut out of it. A drawing that
  // reaches the canvas's edge may lose the pixel that the rounding of the canvas to whole pixels
  // takes off; anything more is a drawing too large for the set.
  const double vx = CanvasShift(canvasW, scale) + dx * scale, vy = CanvasShift(canvasH, scale) + dy * scale;
  const int left = std::max(0, int(std::ceil(-vx))), top = std::max(0, int(std::ceil(-vy)));
  const int w = std::max(cw + left, left + int(std::ceil(vx + sourceW * scale)));
  const int h = std::max(ch + top, top + int(std::ceil(vy + sourceH * scale)));
  const Surface whole = Draw(svg, path, w, h, RsvgRectangle{vx + left, vy + top, sourceW * scale, sourceH * scale});
  const PixelRect ink = whole.OpaqueBounds();
  constexpr int RoundingSpill = 1;
  if (!ink.Empty() && (ink.x < left - RoundingSpill || ink.y < top - RoundingSpill ||
                       ink.x + ink.w > left + cw + RoundingSpill || ink.y + ink.h > top + ch + RoundingSpill)) {
    char canvas[64];
    std::snprintf(canvas, sizeof canvas, "%gx%g", canvasW, canvasH);
    throw std::runtime_error(path + ": the drawing reaches outside the set's canvas " + canvas);
  }
  return whole.Crop({left, top, cw, ch});
}

Surface SvgRasterizer::RenderImage(const std::string& path, double scale) {
  OpenedSvg svg(path);
  if (!svg.HasPixelSize() || svg.w.length <= 0 || svg.h.length <= 0)
    throw std::runtime_error(path + ": needs a width and height in base units");
  CheckCanvas(svg, path, svg.w.length, svg.h.length);
  return DrawOnCanvas(svg, path, svg.w.length, svg.h.length, scale);
}
