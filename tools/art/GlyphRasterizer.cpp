#include "GlyphRasterizer.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "Palette.h"
#include "SvgRasterizer.h"

namespace {

// Frames 1..88: A-Z, a-z, 0-9, then the punctuation in the game's order. Frames 68-70, 82 and
// 86-88 are used by no text byte but still show their characters.
constexpr const char* Order =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!@#$%&'*()<>?\"/~.,:;+-=[]_";

// The lettering's weight and spacing, in ems of the font's size. The face's strokes are made heavy
// enough to read at the smallest sizes by drawing each glyph several times side by side over
// BoldSmearEm (which thickens the upright strokes and leaves the gaps between a stem and its dot
// open) and by an outline of its own colour (BoldOutlineEm wide); glyphs are set apart by as much
// as they grew and TrackingEm more.
constexpr double BoldSmearEm = 0.07;
constexpr double BoldOutlineEm = 0.025;
constexpr int BoldSmearSteps = 4;
constexpr double TrackingEm = 0.05;
// The punctuation that ends a word, and the least advance it gets. A text's space is a share of
// the advance of the glyph before it, so after a narrow comma or full stop it would be a sliver
// and "shop, and" would read as "shop,and"; the wider frame keeps the ink where it was and leaves
// the room after it.
constexpr const char* WordEnders = ",.;:!?";
constexpr double MinWordEnderAdvanceEm = 0.42;
// The same for the narrow letters ("l", "i", "t", "f", "1"): the least advance of every glyph but
// the word enders and the marks set inside words (apostrophe and quote), with the extra room
// shared out on both sides of the ink so that the letters stay evenly set.
constexpr const char* InWordMarks = "'\"";
constexpr double MinLetterAdvanceEm = 0.42;
// The least gap between a stem and its dot ("!", "?", "i", "j"): the face's own is too narrow to
// stay open at the smallest sizes once the strokes are made heavy.
constexpr double MinDotGapEm = 0.12;
// Base units between the registration point and the nearest ink: to the left of every glyph and
// above the tallest. It is also the margin kept below the deepest descender.
constexpr double InkInset = 1;

/// The face, loaded once per tool run.
cairo_font_face_t* Face() {
  static cairo_font_face_t* face = [] {
    static FT_Library lib = nullptr;
    FT_Face ft = nullptr;
    if (FT_Init_FreeType(&lib) != 0 || FT_New_Face(lib, GlyphRasterizer::FontFile, 0, &ft) != 0)
      throw std::runtime_error(std::string(GlyphRasterizer::FontFile) +
                               ": cannot load the lettering face (scripts/install-deps.sh installs it)");
    return cairo_ft_font_face_create_for_ft_face(ft, 0);
  }();
  return face;
}

void UseFont(cairo_t* cr, double px, cairo_hint_style_t hinting) {
  cairo_set_font_face(cr, Face());
  cairo_set_font_size(cr, px);
  cairo_font_options_t* opt = cairo_font_options_create();
  cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(opt, hinting);
  cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, opt);
  cairo_font_options_destroy(opt);
}

/// Where a glyph sits in its frame, in base units: the glyph's origin on the baseline from the
/// frame's left edge, and the frame's width.
struct GlyphPlace {
  double originX = 0;
  int frameW = 1;  // whole pixels of the base sheet
};

/// The layout every resolution of a font size shares, measured once on the unhinted outlines.
struct FontLayout {
  GlyphPlace glyphs[GlyphRasterizer::GlyphCount];
  int bandH = 1;        // frame height, whole pixels of the base sheet
  double baseline = 0;  // from the frame's top
};

FontLayout Measure(double size) {
  const double outline = BoldOutlineEm * size, smear = BoldSmearEm * size;
  const double tracking = smear + outline + TrackingEm * size;
  Surface probe(1, 1);
  cairo_t* m = cairo_create(probe.Get());
  UseFont(m, size, CAIRO_HINT_STYLE_NONE);
  cairo_text_extents_t ext[GlyphRasterizer::GlyphCount];
  double top = 0, bottom = 0;
  for (int i = 0; i < GlyphRasterizer::GlyphCount; ++i) {
    const char s[2] = {Order[i], 0};
    cairo_text_extents(m, s, &ext[i]);
    top = std::max(top, -ext[i].y_bearing + outline / 2);
    bottom = std::max(bottom, ext[i].y_bearing + ext[i].height + outline / 2);
  }
  cairo_destroy(m);

  FontLayout layout;
  layout.bandH = int(std::ceil(InkInset + top + bottom + InkInset));
  layout.baseline = InkInset + top;
  for (int i = 0; i < GlyphRasterizer::GlyphCount; ++i) {
    // A glyph whose ink reaches left of its origin (a "j") is moved right by as much, and its
    // frame widened by as much, so that no ink hangs over the glyph before it.
    const double overhang = std::max(0.0, outline / 2 - ext[i].x_bearing);
    layout.glyphs[i].originX = InkInset + overhang;
    double advance = overhang + ext[i].x_advance + tracking;
    if (std::strchr(WordEnders, Order[i])) {
      advance = std::max(advance, MinWordEnderAdvanceEm * size);
    } else if (!std::strchr(InWordMarks, Order[i]) && advance < MinLetterAdvanceEm * size) {
      layout.glyphs[i].originX += (MinLetterAdvanceEm * size - advance) / 2;
      advance = MinLetterAdvanceEm * size;
    }
    layout.glyphs[i].frameW = std::max(1, int(std::lround(advance / GlyphRasterizer::BaseSpacing)));
  }
  return layout;
}

/// The outline of a glyph with its origin at (0, 0), at the context's font and size. Where the
/// glyph is a stem and a dot one above the other, the stem is shortened at the dot's end until the
/// gap between them is at least `minGap` pixels.
cairo_path_t* GlyphPath(cairo_t* cr, const char* glyph, double minGap) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_text_path(cr, glyph);
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_new_path(cr);

  // The drawn contours' vertical extents; a contour starts at a move.
  struct Contour {
    int first = 0, end = 0;
    double y0 = 1e300, y1 = -1e300;
  };
  std::vector<Contour> contours;
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    const cairo_path_data_t& h = path->data[i];
    if (h.header.type == CAIRO_PATH_MOVE_TO) {
      contours.push_back({i, i});
      continue;
    }
    if (contours.empty()) continue;
    Contour& c = contours.back();
    c.end = i + h.header.length;
    for (int k = 1; k < h.header.length; ++k) {
      c.y0 = std::min(c.y0, path->data[i + k].point.y);
      c.y1 = std::max(c.y1, path->data[i + k].point.y);
    }
  }
  std::erase_if(contours, [](const Contour& c) { return c.y0 > c.y1; });
  // Contours that overlap vertically make one piece; a stem and its dot are two pieces.
  std::sort(contours.begin(), contours.end(), [](const Contour& a, const Contour& b) { return a.y0 < b.y0; });
  std::vector<std::pair<double, double>> pieces;
  for (const Contour& c : contours) {
    if (pieces.empty() || c.y0 > pieces.back().second) {
      pieces.push_back({c.y0, c.y1});
    } else {
      pieces.back().second = std::max(pieces.back().second, c.y1);
    }
  }
  if (pieces.size() != 2) return path;
  const auto [upper, lower] = std::pair(pieces[0], pieces[1]);
  const double missing = minGap - (lower.first - upper.second);
  if (missing <= 0) return path;
  // The taller piece is the stem; it gives up the missing gap at the end that faces the dot.
  const bool stemAbove = upper.second - upper.first > lower.second - lower.first;
  const double fixed = stemAbove ? upper.first : lower.second;
  const double length = stemAbove ? upper.second - upper.first : lower.second - lower.first;
  const double squeeze = std::max(0.0, length - missing) / length;
  for (const Contour& c : contours) {
    if ((c.y1 <= upper.second) != stemAbove) continue;
    for (int i = c.first; i < c.end; i += path->data[i].header.length)
      for (int k = 1; k < path->data[i].header.length; ++k) {
        double& y = path->data[i + k].point.y;
        y = fixed + (y - fixed) * squeeze;
      }
  }
  return path;
}

}  // namespace

char GlyphRasterizer::GlyphOf(int frame) { return Order[frame - 1]; }

std::vector<RenderedFrame> GlyphRasterizer::Render(const SetEntry& set, double scale) {
  const FontStyle& font = *set.font;
  const FontLayout layout = Measure(font.size);
  const Rgba fill = Palette::Parse(font.fill);
  const bool outlined = !font.stroke.empty() && font.strokeWidth > 0;
  const Rgba stroke = outlined ? Palette::Parse(font.stroke) : Rgba{};
  const double boldOutline = BoldOutlineEm * font.size * scale, smear = BoldSmearEm * font.size * scale;
  const double halfStroke = outlined ? font.strokeWidth * scale / 2 : 0;
  const double narrow = scale > 1 ? BaseSpacing / (BaseSpacing + HdSpacingBonus) : 1;

  // The canvas and the registration point in it, in pixels of this resolution; the frames hang
  // from the pixel the point falls on. Glyphs are drawn on a surface with a margin around the
  // canvas so that ink the canvas would cut off shows.
  const int canvasW = SvgRasterizer::CanvasPixels(set.canvasW, scale);
  const int canvasH = SvgRasterizer::CanvasPixels(set.canvasH, scale);
  const int pointX = int(std::lround(canvasW / 2.0 + (set.refX - set.canvasW / 2) * scale));
  const int pointY = int(std::lround(canvasH / 2.0 + (set.refY - set.canvasH / 2) * scale));
  const int margin = int(std::ceil(2 * (halfStroke + boldOutline + smear + scale)));
  const int bandH = int(std::lround(layout.bandH * scale));
  const int grow = int(std::ceil(halfStroke));

  std::vector<RenderedFrame> frames;
  frames.reserve(GlyphCount);
  for (int i = 0; i < GlyphCount; ++i) {
    const char s[2] = {Order[i], 0};
    const GlyphPlace& place = layout.glyphs[i];
    Surface drawn(canvasW + 2 * margin, canvasH + 2 * margin);
    cairo_t* cr = cairo_create(drawn.Get());
    UseFont(cr, font.size * scale, CAIRO_HINT_STYLE_SLIGHT);
    cairo_path_t* glyph = GlyphPath(cr, s, MinDotGapEm * font.size * scale);
    for (int k = 0; k <= BoldSmearSteps; ++k) {
      cairo_save(cr);
      cairo_translate(cr, margin + pointX + place.originX * scale + smear * k / BoldSmearSteps,
                      margin + pointY + layout.baseline * scale);
      cairo_append_path(cr, glyph);
      cairo_restore(cr);
    }
    cairo_path_destroy(glyph);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (outlined) {
      cairo_set_source_rgba(cr, stroke.r, stroke.g, stroke.b, stroke.a);
      cairo_set_line_width(cr, boldOutline + 2 * halfStroke);
      cairo_stroke_preserve(cr);
    }
    cairo_set_source_rgba(cr, fill.r, fill.g, fill.b, fill.a);
    cairo_set_line_width(cr, boldOutline);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_destroy(cr);

    const PixelRect ink = drawn.OpaqueBounds();
    if (ink.Empty()) throw std::runtime_error(std::string("glyph '") + Order[i] + "' draws nothing");
    if (ink.x < margin || ink.y < margin || ink.x + ink.w > margin + canvasW || ink.y + ink.h > margin + canvasH) {
      char what[96];
      std::snprintf(what, sizeof what, "glyph '%c' does not fit the canvas %gx%g", Order[i], set.canvasW, set.canvasH);
      throw std::runtime_error(what);
    }
    // The frame: the glyph's box from the point, grown by the outline, and never cutting its ink.
    const int frameW = std::max(1, int(std::lround(place.frameW * scale * narrow)));
    int x0 = pointX - grow, y0 = pointY - grow;
    int x1 = pointX + frameW + grow, y1 = pointY + bandH + grow;
    x0 = std::min(x0, ink.x - margin);
    y0 = std::min(y0, ink.y - margin);
    x1 = std::max(x1, ink.x + ink.w - margin);
    y1 = std::max(y1, ink.y + ink.h - margin);
    const Surface canvas = drawn.Crop({margin, margin, canvasW, canvasH});
    frames.push_back(RenderedFrame::Cut(canvas, {x0, y0, x1 - x0, y1 - y0}));
  }
  return frames;
}
