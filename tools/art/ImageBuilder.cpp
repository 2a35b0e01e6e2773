#include "ImageBuilder.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "Resolution.h"
#include "Surface.h"
#include "SvgRasterizer.h"
#include "backgrounds/LevelBackground.h"
#include "platform/JsonValue.h"
#include "platform/Renderer.h"

namespace fs = std::filesystem;

namespace {

const Resolution& ResolutionOf(const std::string& suffix, const std::string& what) {
  const Resolution* r = FindResolution(suffix);
  if (!r) throw std::runtime_error(what + ": unknown suffix \"" + suffix + "\"");
  return *r;
}

/// PNGs are written beside their final name and moved there, so a reader never sees half a file.
void WritePng(const Surface& s, const std::string& path) {
  const std::string tmp = path + ".tmp.png";
  s.WritePng(tmp);
  fs::rename(tmp, path);
}

}  // namespace

void ImageBuilder::Image(const std::string& svg, const std::string& stem, const std::vector<std::string>& suffixes,
                         const std::string& outDir) {
  fs::create_directories(outDir);
  for (const std::string& suffix : suffixes) {
    const Resolution& res = ResolutionOf(suffix, svg);
    WritePng(SvgRasterizer::RenderImage(svg, res.scale), outDir + "/" + stem + suffix + ".png");
  }
}

void ImageBuilder::Background(int layout, const std::string& outDir) {
  if (layout < 1 || layout > 5) throw std::runtime_error("level" + std::to_string(layout) + ": no such layout");
  fs::create_directories(outDir);
  for (const char* suffix : {"", "@2_1"}) {
    const double scale = ResolutionOf(suffix, "level").scale;
    Surface s(int(std::lround(480 * scale)), int(std::lround(320 * scale)));
    cairo_t* cr = cairo_create(s.Get());
    // The picture lies on the game's backdrop colour from the start: the few pixels the drawing
    // leaves partly open (edges of shapes) look as they would on the screen, and the picture is
    // opaque throughout, so nothing under it needs drawing.
    cairo_set_source_rgb(cr, ((BackdropRgb >> 16) & 255) / 255.0, ((BackdropRgb >> 8) & 255) / 255.0,
                         (BackdropRgb & 255) / 255.0);
    cairo_paint(cr);
    cairo_scale(cr, scale, scale);
    DrawLevelBackground(cr, layout);
    const cairo_status_t st = cairo_status(cr);
    cairo_destroy(cr);
    const std::string path = outDir + "/level" + std::to_string(layout) + suffix + ".png";
    if (st != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error(path + ": drawing failed (" + cairo_status_to_string(st) + ")");
    WritePng(s, path);
  }
}

void ImageBuilder::Lanes(const std::string& path) {
  JsonValue layouts = JsonValue::Object();
  for (int layout = 1; layout <= 5; ++layout) {
    JsonValue lanes = JsonValue::Array();
    for (const LaneMark& lane : LevelLanes(layout)) {
      JsonValue pair = JsonValue::Array();
      pair.Push(lane.y);
      pair.Push(lane.heading);
      lanes.Push(std::move(pair));
    }
    layouts.Set(std::to_string(layout), std::move(lanes));
  }
  JsonValue doc = JsonValue::Object();
  doc.Set("layouts", std::move(layouts));
  fs::create_directories(fs::path(path).parent_path());
  const std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << doc.Dump(1) << "\n";
    if (!out) throw std::runtime_error(path + ": cannot write");
  }
  fs::rename(tmp, path);
}
