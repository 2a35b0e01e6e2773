#include "GlyphRasterizer.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "Palette.h"

namespace {

// Frames 1..88: A-Z, a-z, 0-9, then the punctuation in the game's order. Frames 68-70, 82 and
// 86-88 are used by no text byte but still show their characters.
constexpr const char* Order =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!@#$%&'*()<>?\"/~.,:;+-=[]_";

/// The DejaVu face, loaded once per tool run.
cairo_font_face_t* Face() {
  static cairo_font_face_t* face = [] {
    static FT_Library lib = nullptr;
    FT_Face ft = nullptr;
    if (FT_Init_FreeType(&lib) != 0 || FT_New_Face(lib, GlyphRasterizer::FontFile, 0, &ft) != 0)
      throw std::runtime_error(std::string(GlyphRasterizer::FontFile) + ": cannot load the font");
    return cairo_ft_font_face_create_for_ft_face(ft, 0);
  }();
  return face;
}

void UseFont(cairo_t* cr, double px) {
  cairo_set_font_face(cr, Face());
  cairo_set_font_size(cr, px);
  cairo_font_options_t* opt = cairo_font_options_create();
  cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, opt);
  cairo_font_options_destroy(opt);
}

}  // namespace

char GlyphRasterizer::GlyphOf(int frame) { return Order[frame - 1]; }

std::vector<RenderedFrame> GlyphRasterizer::Render(const FontStyle& font, double scale) {
  const double px = font.size * scale;
  const Rgba fill = Palette::Parse(font.fill);
  const bool outlined = !font.stroke.empty() && font.strokeWidth > 0;
  const Rgba stroke = outlined ? Palette::Parse(font.stroke) : Rgba{};
  const double halfStroke = outlined ? font.strokeWidth * scale / 2 : 0;

  // The line band: the highest ink above and the lowest below the baseline over all glyphs,
  // measured without outline so that plain and outline fonts of a size agree.
  Surface probe(1, 1);
  cairo_t* m = cairo_create(probe.Get());
  UseFont(m, px);
  double top = 0, bottom = 0;
  std::vector<cairo_text_extents_t> ext(GlyphCount);
  for (int i = 0; i < GlyphCount; ++i) {
    const char s[2] = {Order[i], 0};
    cairo_text_extents(m, s, &ext[size_t(i)]);
    top = std::max(top, -ext[size_t(i)].y_bearing);
    bottom = std::max(bottom, ext[size_t(i)].y_bearing + ext[size_t(i)].height);
  }
  cairo_destroy(m);

  const int pad = int(std::ceil((0.15 * font.size + 1) * scale + 0.1 * px));
  if (halfStroke > pad)
    std::fprintf(stderr, "warning: outline of %g at size %g is wider than the glyph margin; clipped\n",
                 font.strokeWidth, font.size);
  const int canvasW = 2 * pad + int(std::ceil(1.3 * px));
  const int canvasH = 2 * pad + int(std::ceil(top + bottom));
  const int penX = pad, baseline = pad + int(std::ceil(top));

  std::vector<RenderedFrame> frames;
  frames.reserve(GlyphCount);
  for (int i = 0; i < GlyphCount; ++i) {
    const char s[2] = {Order[i], 0};
    const cairo_text_extents_t& e = ext[size_t(i)];
    Surface canvas(canvasW, canvasH);
    cairo_t* cr = cairo_create(canvas.Get());
    UseFont(cr, px);
    cairo_move_to(cr, penX, baseline);
    cairo_text_path(cr, s);
    if (outlined) {
      cairo_set_source_rgba(cr, stroke.r, stroke.g, stroke.b, stroke.a);
      cairo_set_line_width(cr, 2 * halfStroke);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(cr);
    }
    cairo_set_source_rgba(cr, fill.r, fill.g, fill.b, fill.a);
    cairo_fill(cr);
    cairo_destroy(cr);

    // The frame is the glyph's advance box over the common line band (both widened by the outline),
    // with a transparent side margin: the game's texts advance the pen by a glyph's width times a
    // spacing of about 0.85, so a frame of advance / 0.85 sets the letters at their natural
    // distance, and glyphs spaced by their own widths read as the font meant them to.
    const double advance = std::max(1.0, std::round(e.x_advance));
    const double side = std::round(advance * (1 / TypicalSpacing - 1) / 2);
    const int ix0 = int(std::floor(penX - side - halfStroke));
    const int ix1 = int(std::ceil(penX + advance + side + halfStroke));
    const int iy0 = int(std::floor(baseline - top - halfStroke)), iy1 = int(std::ceil(baseline + bottom + halfStroke));
    frames.push_back(RenderedFrame::Cut(canvas, {ix0, iy0, ix1 - ix0, iy1 - iy0}));
  }
  return frames;
}
