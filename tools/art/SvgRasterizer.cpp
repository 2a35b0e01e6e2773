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

}  // namespace

Surface SvgRasterizer::Render(const std::string& path, double canvasW, double canvasH, double scale) {
  if (!std::filesystem::exists(path)) throw std::runtime_error(path + ": missing");
  GError* err = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &err);
  if (!handle) throw std::runtime_error(path + ": malformed SVG (" + TakeMessage(err) + ")");

  gboolean hasW = FALSE, hasH = FALSE, hasViewBox = FALSE;
  RsvgLength w{}, h{};
  RsvgRectangle viewBox{};
  rsvg_handle_get_intrinsic_dimensions(handle, &hasW, &w, &hasH, &h, &hasViewBox, &viewBox);
  auto same = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
  const bool sizeMatches = hasW && hasH && w.unit == RSVG_UNIT_PX && h.unit == RSVG_UNIT_PX &&
                           same(w.length, canvasW) && same(h.length, canvasH);
  const bool viewBoxMatches = !hasViewBox || (same(viewBox.x, 0) && same(viewBox.y, 0) &&
                                              same(viewBox.width, canvasW) && same(viewBox.height, canvasH));
  if (!sizeMatches || !viewBoxMatches) {
    g_object_unref(handle);
    char want[64];
    std::snprintf(want, sizeof want, "%gx%g", canvasW, canvasH);
    throw std::runtime_error(path + ": width, height and viewBox must be the set's canvas " + want);
  }

  Surface out(CanvasPixels(canvasW, scale), CanvasPixels(canvasH, scale));
  cairo_t* cr = cairo_create(out.Get());
  const RsvgRectangle viewport{CanvasShift(canvasW, scale), CanvasShift(canvasH, scale), canvasW * scale,
                               canvasH * scale};
  const gboolean ok = rsvg_handle_render_document(handle, cr, &viewport, &err);
  cairo_destroy(cr);
  g_object_unref(handle);
  if (!ok) throw std::runtime_error(path + ": cannot render SVG (" + TakeMessage(err) + ")");
  return out;
}


Surface SvgRasterizer::RenderImage(const std::string& path, double scale) {
  if (!std::filesystem::exists(path)) throw std::runtime_error(path + ": missing");
  GError* err = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &err);
  if (!handle) throw std::runtime_error(path + ": malformed SVG (" + TakeMessage(err) + ")");
  gboolean hasW = FALSE, hasH = FALSE, hasViewBox = FALSE;
  RsvgLength w{}, h{};
  RsvgRectangle viewBox{};
  rsvg_handle_get_intrinsic_dimensions(handle, &hasW, &w, &hasH, &h, &hasViewBox, &viewBox);
  if (!hasW || !hasH || w.unit != RSVG_UNIT_PX || h.unit != RSVG_UNIT_PX || w.length <= 0 || h.length <= 0) {
    g_object_unref(handle);
    throw std::runtime_error(path + ": needs a width and height in base units");
  }
  g_object_unref(handle);
  return Render(path, w.length, h.length, scale);
}
