#include "SheetBuilder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "AtlasPacker.h"
#include "GlyphRasterizer.h"
#include "MiniLevelRenderer.h"
#include "RenderedFrame.h"
#include "Resolution.h"
#include "SheetManifest.h"
#include "StraightImage.h"
#include "SvgRasterizer.h"
#include "platform/JsonValue.h"

namespace fs = std::filesystem;

namespace {

/// How far (pixels) a sprite's edge colour reaches into its transparent surroundings: linear
/// filtering mixes the 2 x 2 texels around a sample point, so a sample that touches a visible
/// texel reads at most the one ring of transparent texels around it, at any rotation or scale.
/// (Filling further would only make the pages larger.)
constexpr int BleedReach = 1;

/// Registration offsets are products of decimal scales; a few float crumbs are cut off so that
/// the descriptions read like their figures (-47.25, not -47.250000000000007).
double Tidy(double v) {
  const double r = std::round(v * 1e6) / 1e6;
  // Negative zero compares equal to 0, so it is replaced by plain 0 and cannot be written with a
  // sign.
  return r == 0 ? 0 : r;
}

JsonValue Numbers(std::initializer_list<double> values) {
  JsonValue a = JsonValue::Array();
  for (double v : values) a.Push(Tidy(v));
  return a;
}

/// The frames of one set at one resolution, with the set's registration offset in pixels.
struct RenderedSet {
  std::vector<RenderedFrame> frames;
  double xReference = 0, yReference = 0;
};

/// Frame n of a set drawn in SVG, at a scale.
RenderedFrame RenderSvgFrame(const std::string& sheetDir, const SetEntry& set, int n, double scale) {
  const std::string svg = sheetDir + "/" + set.SvgName(n);
  return RenderedFrame::Trim(set.DrawnOnOwnCanvas()
                                 ? SvgRasterizer::Render(svg, set.canvasW, set.canvasH, scale)
                                 : SvgRasterizer::RenderMoved(svg, set.sourceW, set.sourceH, set.canvasW, set.canvasH,
                                                              set.refX - set.sourceRefX, set.refY - set.sourceRefY, scale));
}

/// A set's frames at a resolution's scale: finer by the set's detail, with the registration offset
/// in pixels of the resolution itself.
RenderedSet RenderSet(const std::string& sheetDir, const SheetManifest& manifest, const SetEntry& set, double scale) {
  RenderedSet out;
  if (set.font) {
    if (set.frames != GlyphRasterizer::GlyphCount)
      throw std::runtime_error(sheetDir + "/sheet.json: set " + set.name + ": a font has " +
                               std::to_string(GlyphRasterizer::GlyphCount) + " frames");
    try {
      out.frames = GlyphRasterizer::Render(set, scale);
    } catch (const std::exception& e) {
      throw std::runtime_error(sheetDir + "/sheet.json: set " + set.name + ": " + e.what());
    }
  } else if (set.generated == "minilevel") {
    if (set.frames > 5)
      throw std::runtime_error(sheetDir + "/sheet.json: set " + set.name + ": there are only 5 layouts");
    for (int n = 1; n <= set.frames; ++n) out.frames.push_back(MiniLevelRenderer::Render(n, scale));
  } else if (!set.copied.empty()) {
    for (const SetEntry::CopiedFrame& c : set.copied)
      out.frames.push_back(RenderSvgFrame(sheetDir, manifest.sets[c.set], c.frame, scale * set.detail));
  } else {
    for (int n = 1; n <= set.frames; ++n) {
      if (set.empty.count(n)) {
        out.frames.push_back(RenderedFrame::Empty(SvgRasterizer::CanvasPixels(set.canvasW, scale * set.detail),
                                                  SvgRasterizer::CanvasPixels(set.canvasH, scale * set.detail)));
        continue;
      }
      out.frames.push_back(RenderSvgFrame(sheetDir, set, n, scale * set.detail));
    }
  }
  out.xReference = (set.refX - set.canvasW / 2) * scale;
  out.yReference = (set.refY - set.canvasH / 2) * scale;
  return out;
}

/// Writes a file by way of a temporary beside it, so that a reader never sees half of it.
void WriteText(const std::string& path, const std::string& text) {
  const std::string tmp = path + ".tmp";
  {
    // The inner block closes the stream, and so flushes its buffer, before the rename.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error(path + ": cannot write");
  }
  fs::rename(tmp, path);
}

}  // namespace

void SheetBuilder::Build(const std::string& sheetDir, const std::string& name, const std::string& outDir) {
  // A failed build must leave no description behind that would pass for a good one.
  fs::create_directories(outDir);
  for (const Resolution& res : Resolutions) fs::remove(outDir + "/" + name + res.suffix + ".json");
  const SheetManifest manifest = SheetManifest::Load(sheetDir + "/sheet.json");

  std::vector<std::vector<RenderedSet>> all;  // [resolution][set]
  for (const Resolution& res : Resolutions) {
    std::vector<RenderedSet> sets;
    for (const SetEntry& set : manifest.sets) sets.push_back(RenderSet(sheetDir, manifest, set, res.scale));
    all.push_back(std::move(sets));
  }

  std::vector<std::string> descriptions;
  for (size_t r = 0; r < std::size(Resolutions); ++r) {
    const Resolution& res = Resolutions[r];
    const std::string sheetName = name + res.suffix;
    const std::vector<RenderedSet>& sets = all[r];

    std::vector<const RenderedFrame*> frames;
    for (const RenderedSet& s : sets)
      for (const RenderedFrame& f : s.frames) frames.push_back(&f);
    std::vector<std::pair<int, int>> sizes;
    for (const RenderedFrame* f : frames) sizes.emplace_back(f->pixels.Width(), f->pixels.Height());
    AtlasPacker packer;
    try {
      packer.Pack(sizes);
    } catch (const std::exception& e) {
      throw std::runtime_error(sheetDir + ": " + e.what());
    }

    JsonValue pages = JsonValue::Array();
    std::vector<StraightImage> pageSurfaces;
    for (size_t p = 0; p < packer.Pages().size(); ++p) {
      pageSurfaces.emplace_back(packer.Pages()[p].w, packer.Pages()[p].h);
      pages.Push(sheetName + (p == 0 ? "" : "-" + std::to_string(p + 1)) + ".png");
    }
    // Each frame's edge colour is bled into its own transparent pixels before it goes on the
    // page, so that one sprite's colour never reaches into another's.
    // The pixels a frame covers, with its repeated edge, on each page.
    std::vector<std::vector<uint8_t>> covered;
    for (const StraightImage& page : pageSurfaces) covered.emplace_back(size_t(page.Width()) * size_t(page.Height()));
    for (size_t i = 0; i < frames.size(); ++i) {
      const AtlasPacker::Placement& at = packer.Placements()[i];
      StraightImage frame = StraightImage::FromSurface(frames[i]->pixels);
      frame.BleedEdges(BleedReach);
      StraightImage& page = pageSurfaces[size_t(at.page)];
      page.Blit(frame, at.x, at.y, AtlasPacker::Extrude);
      const int e = AtlasPacker::Extrude;
      for (int y = std::max(0, at.y - e); y < std::min(page.Height(), at.y + frame.Height() + e); ++y)
        for (int x = std::max(0, at.x - e); x < std::min(page.Width(), at.x + frame.Width() + e); ++x)
          covered[size_t(at.page)][size_t(y) * size_t(page.Width()) + size_t(x)] = 1;
    }
    // A frame whose pixels reach its border repeats them into the gap around it: the gap then takes
    // their colour too, so that such a frame does not blend into black when filtered either. What
    // the frames cover stays as they bled it.
    for (size_t p = 0; p < pageSurfaces.size(); ++p) pageSurfaces[p].BleedEdges(BleedReach, &covered[p]);
    for (size_t p = 0; p < pageSurfaces.size(); ++p) pageSurfaces[p].WritePng(outDir + "/" + pages[p].AsString());

    JsonValue frameList = JsonValue::Array(), setList = JsonValue::Array(), shapes = JsonValue::Object();
    size_t index = 0;
    for (size_t s = 0; s < sets.size(); ++s) {
      const SetEntry& entry = manifest.sets[s];
      const RenderedFrame& first = sets[s].frames.front();
      const RenderedFrame& base = all[0][s].frames.front();
      JsonValue set = JsonValue::Object();
      set.Set("name", entry.name);
      set.Set("frameCount", entry.frames);
      // The frames' sizes and places below are in the page's pixels, `detail` times finer than the
      // sheet's scale; the game divides them by it.
      if (entry.detail != 1) set.Set("detail", entry.detail);
      set.Set("firstFrame", static_cast<int>(index + 1));
      set.Set("xReference", Tidy(sets[s].xReference));
      set.Set("yReference", Tidy(sets[s].yReference));
      set.Set("spriteSourceSize", Numbers({double(first.canvasW), double(first.canvasH)}));
      set.Set("unscaledSpriteRect", Numbers({double(base.colorX), double(base.colorY), double(base.pixels.Width()),
                                             double(base.pixels.Height())}));
      setList.Push(std::move(set));
      shapes.Set(entry.name, JsonValue::Array());
      for (size_t n = 0; n < sets[s].frames.size(); ++n, ++index) {
        const RenderedFrame& f = sets[s].frames[n];
        const AtlasPacker::Placement& at = packer.Placements()[index];
        JsonValue fr = JsonValue::Object();
        fr.Set("name", entry.name + "-" + std::to_string(n + 1));
        fr.Set("page", at.page);
        fr.Set("textureRect", Numbers({double(at.x), double(at.y), double(f.pixels.Width()), double(f.pixels.Height())}));
        fr.Set("spriteSourceSize", Numbers({double(f.canvasW), double(f.canvasH)}));
        fr.Set("spriteColorRect", Numbers({double(f.colorX), double(f.colorY)}));
        fr.Set("spriteTrimmed", f.trimmed);
        frameList.Push(std::move(fr));
      }
    }
    JsonValue doc = JsonValue::Object();
    doc.Set("name", sheetName);
    doc.Set("scale", res.scale);
    doc.Set("pages", std::move(pages));
    doc.Set("frames", std::move(frameList));
    doc.Set("sets", std::move(setList));
    doc.Set("shapes", std::move(shapes));
    descriptions.push_back(doc.Dump(1));
  }
  // The descriptions go last, once every page of every resolution is on disk.
  for (size_t r = 0; r < std::size(Resolutions); ++r)
    WriteText(outDir + "/" + name + Resolutions[r].suffix + ".json", descriptions[r] + "\n");
}
