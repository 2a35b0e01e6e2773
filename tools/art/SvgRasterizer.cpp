#include "SvgRasterizer.h"

#include <librsvg/rsvg.h>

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

Surface Draw(OpenedSvg& svg, const std::string& path, double canvasW, double canvasH, double scale) {
  Surface out(SvgRasterizer::CanvasPixels(canvasW, scale), SvgRasterizer::CanvasPixels(canvasH, scale));
  cairo_t* cr = cairo_create(out.Get());
  const RsvgRectangle viewport{SvgRasterizer::CanvasShift(canvasW, scale), SvgRasterizer::CanvasShift(canvasH, scale),
                               canvasW * scale, canvasH * scale};
  GError* err = nullptr;
  const gboolean ok = rsvg_handle_render_document(svg.handle, cr, &viewport, &err);
  cairo_destroy(cr);
  if (!ok) throw std::runtime_error(path + ": cannot render SVG (" + TakeMessage(err) + ")");
  return out;
}

}  // namespace

Surface SvgRasterizer::Render(const std::string& path, double canvasW, double canvasH, double scale) {
  OpenedSvg svg(path);
  CheckCanvas(svg, path, canvasW, canvasH);
  return Draw(svg, path, canvasW, canvasH, scale);
}

Surface SvgRasterizer::RenderImage(const std::string& path, double scale) {
  OpenedSvg svg(path);
  if (!svg.HasPixelSize() || svg.w.length <= 0 || svg.h.length <= 0)
    throw std::runtime_error(path + ": needs a width and height in base units");
  CheckCanvas(svg, path, svg.w.length, svg.h.length);
  return Draw(svg, path, svg.w.length, svg.h.length, scale);
}
