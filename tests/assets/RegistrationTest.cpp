// Where the built sprite sheets put their pictures: the registration examples of the sheet table,
// every set's drawn pixels against its registration point at every resolution, and bitmap texts
// laid out at the game's spacing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/SpriteSheet.h"
#include "platform/Texture.h"

namespace {

struct Resolution {
  const char* suffix;
  double scale;
  bool hd;  ///< the profiles that use this resolution are the high-resolution ones
};
const Resolution Resolutions[] = {{"", 1.0, false}, {"@2_1", 2.1, true}, {"@4_2", 4.2, true}};
const char* const Sheets[] = {"alphas", "buttons", "hands", "narrative", "props", "select", "solids", "text"};
const char* const Fonts[] = {"_TahomaBold18Red", "_TahomaBold18Blue", "_TahomaBold14Outline", "_TahomaBold14Dark",
                             "_TahomaBold14",    "_TahomaBold12Dark", "_TahomaBold24GoldOutline", "_TahomaBold10Dark"};

std::unique_ptr<SpriteSheet> OpenBuilt(const std::string& name) {
  std::string error;
  auto sheet = SpriteSheet::Open(ZIBB_DATA_DIR, name, error);
  EXPECT_TRUE(sheet) << error;
  return sheet;
}

bool IsFont(const std::string& set) { return std::find(std::begin(Fonts), std::end(Fonts), set) != std::end(Fonts); }

/// The registration point of a set inside its canvas, in pixels.
double PointX(const SpriteSet& s) { return s.sourceW / 2 + s.xReference; }
double PointY(const SpriteSet& s) { return s.sourceH / 2 + s.yReference; }

/// A box in base units relative to a registration point (x right, y down).
struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty = true;
  double CentreX() const { return (x0 + x1) / 2; }
  double CentreY() const { return (y0 + y1) / 2; }
  void Add(const Box& b) {
    if (b.empty) return;
    if (empty) {
      *this = b;
      return;
    }
    x0 = std::min(x0, b.x0), y0 = std::min(y0, b.y0), x1 = std::max(x1, b.x1), y1 = std::max(y1, b.y1);
  }
};

/// What a frame draws, in base units from its set's registration point: the box of the base units
/// whose pixels are on average at least half opaque (measured on the base grid, so a picture has the
/// same edges at every resolution whatever its soft edges), and the centre of all its pixels
/// weighted by their opacity, which faint details and translucent smoke barely move.
struct Drawn {
  Box box;
  double centreX = 0, centreY = 0;
};

constexpr int DrawnAlpha = 128;

Drawn Measure(const SpriteSheet& sheet, const SpriteSet& set, int n, double scale) {
  const SpriteFrame& f = sheet.FrameOf(set, n);
  const Texture& page = sheet.Page(f.page);
  const double ox = f.colorX - PointX(set), oy = f.colorY - PointY(set);
  const int u0 = int(std::floor(ox / scale)), v0 = int(std::floor(oy / scale));
  const int cols = int(std::ceil((ox + f.textureRect.w) / scale)) - u0 + 1;
  const int rows = int(std::ceil((oy + f.textureRect.h) / scale)) - v0 + 1;
  std::vector<double> sum(size_t(cols * rows), 0);
  double weight = 0, mx = 0, my = 0;
  Drawn d;
  for (int y = 0; y < f.textureRect.h; ++y) {
    const int v = int(std::floor((oy + y + 0.5) / scale)) - v0;
    for (int x = 0; x < f.textureRect.w; ++x) {
      const int u = int(std::floor((ox + x + 0.5) / scale)) - u0;
      const int a = page.Alpha(int(f.textureRect.x) + x, int(f.textureRect.y) + y);
      sum[size_t(v * cols + u)] += a;
      weight += a;
      mx += a * (ox + x + 0.5);
      my += a * (oy + y + 0.5);
    }
  }
  if (weight > 0) d.centreX = mx / weight / scale, d.centreY = my / weight / scale;
  for (int v = 0; v < rows; ++v)
    for (int u = 0; u < cols; ++u)
      if (sum[size_t(v * cols + u)] >= DrawnAlpha * scale * scale)
        d.box.Add({double(u0 + u), double(v0 + v), double(u0 + u + 1), double(v0 + v + 1), false});
  return d;
}

std::string Describe(const Box& b) {
  char s[96];
  std::snprintf(s, sizeof s, "drawn from %.2f, %.2f to %.2f, %.2f", b.x0, b.y0, b.x1, b.y1);
  return s;
}

}  // namespace

// The examples of the sheet table, at base resolution and scaled: canvas, offset of the registration
// point from the canvas centre, and the point in the canvas. The fonts the table does not list are
// built like its example: hanging from a point 1 unit in from their canvas's top-left corner.
TEST(SheetTable, RegistrationExamplesAtEveryResolution) {
  struct Example {
    const char* sheet;
    const char* set;
    double canvasW, canvasH, offsetX, offsetY, pointX, pointY;
  };
  const Example examples[] = {
      {"solids", "_Solids", 327, 52, -22.5, 0, 141, 26},
      {"text", "_Text", 303, 72, -72.5, 4, 79, 40},
      {"solids", "_TahomaBold18Red", 27, 26, -12.5, -12, 1, 1},
      {"solids", "_FlameAnim", 36, 35, -3, 14.5, 15, 32},
      {"narrative", "SpeechBubble1", 274, 107, 0, -11.5, 137, 42},
      {"narrative", "SpeechBubble2", 274, 107, 0, -11.5, 137, 42},
  };
  for (const Resolution& r : Resolutions) {
    for (const Example& e : examples) {
      auto sheet = OpenBuilt(std::string(e.sheet) + r.suffix);
      ASSERT_TRUE(sheet);
      SCOPED_TRACE(sheet->Name() + " " + e.set);
      const SpriteSet* s = sheet->FindSet(e.set);
      ASSERT_TRUE(s);
      // A canvas side is a whole number of pixels: the table's figure times the scale, rounded.
      EXPECT_NEAR(s->sourceW, e.canvasW * r.scale, 0.5);
      EXPECT_NEAR(s->sourceH, e.canvasH * r.scale, 0.5);
      EXPECT_NEAR(s->xReference, e.offsetX * r.scale, 1e-6);
      EXPECT_NEAR(s->yReference, e.offsetY * r.scale, 1e-6);
      if (!r.hd) {
        EXPECT_EQ(PointX(*s), e.pointX);
        EXPECT_EQ(PointY(*s), e.pointY);
      }
      for (int n = 1; n <= s->frameCount; ++n) {
        EXPECT_EQ(sheet->FrameOf(*s, n).sourceW, s->sourceW) << n;
        EXPECT_EQ(sheet->FrameOf(*s, n).sourceH, s->sourceH) << n;
      }
    }
    auto solids = OpenBuilt(std::string("solids") + r.suffix);
    auto base = OpenBuilt("solids");
    ASSERT_TRUE(solids && base);
    for (const char* font : Fonts) {
      SCOPED_TRACE(solids->Name() + " " + font);
      const SpriteSet* s = solids->FindSet(font);
      const SpriteSet* b = base->FindSet(font);
      ASSERT_TRUE(s && b);
      EXPECT_EQ(PointX(*b), 1);
      EXPECT_EQ(PointY(*b), 1);
      EXPECT_NEAR(s->sourceW, b->sourceW * r.scale, 0.5);
      EXPECT_NEAR(s->sourceH, b->sourceH * r.scale, 0.5);
      EXPECT_NEAR(s->xReference, b->xReference * r.scale, 1e-6);
      EXPECT_NEAR(s->yReference, b->yReference * r.scale, 1e-6);
    }
  }
}

// Every frame of every set of every sheet, at every resolution: what it draws stands where the base
// picture stands around the registration point, the point belongs to the picture, and the sets of
// the sheet table stand on their points the way the table says.
TEST(SheetTable, DrawnPicturesStandOnTheirPoints) {
  constexpr double AcrossResolutions = 0.75; // base units a frame's centre may move between resolutions
  constexpr double NearThePicture = 8;       // base units a registration point may lie outside its picture
  constexpr double OnThePoint = 1;           // base units of slack where the table places a picture
  int frames = 0;
  for (const char* name : Sheets) {
    std::vector<std::unique_ptr<SpriteSheet>> built;
    for (const Resolution& r : Resolutions) built.push_back(OpenBuilt(std::string(name) + r.suffix));
    ASSERT_TRUE(built[0] && built[1] && built[2]) << name;
    for (size_t si = 0; si < built[0]->Sets().size(); ++si) {
      const std::string set = built[0]->Sets()[si].name;
      for (size_t ri = 0; ri < std::size(Resolutions); ++ri) {
        const SpriteSheet& sheet = *built[ri];
        const SpriteSet& s = sheet.Sets()[si];
        ASSERT_EQ(s.name, set);
        const double scale = Resolutions[ri].scale;
        Box glyphs;
        for (int n = 1; n <= s.frameCount; ++n) {
          const Drawn drawn = Measure(sheet, s, n, scale);
          const Box& b = drawn.box;
          if (b.empty) continue;
          SCOPED_TRACE(sheet.Name() + " " + set + "-" + std::to_string(n) + " " + Describe(b));
          ++frames;
          const Drawn atBase = Measure(*built[0], built[0]->Sets()[si], n, 1);
          EXPECT_NEAR(drawn.centreX, atBase.centreX, AcrossResolutions);
          EXPECT_NEAR(drawn.centreY, atBase.centreY, AcrossResolutions);
          if (!IsFont(set)) {
            EXPECT_LE(b.x0, NearThePicture);
            EXPECT_GE(b.x1, -NearThePicture);
            EXPECT_LE(b.y0, NearThePicture);
            EXPECT_GE(b.y1, -NearThePicture);
          }

          if (set == "_Solids" && (n <= 6 || n == 8 || n == 9)) {
            // Cars, the tray box and the tile base are centred on their positions.
            EXPECT_NEAR(b.CentreX(), 0, OnThePoint);
            EXPECT_NEAR(b.CentreY(), 0, OnThePoint);
          } else if (set == "_Text" && (n == 2 || n == 3)) {
            // The hit and miss captions start 3 units left of and above the point.
            EXPECT_NEAR(b.x0, -3, OnThePoint);
            EXPECT_NEAR(b.y0, -3, OnThePoint);
          } else if (set == "_Text" && n == 6) {
            // The drag hint's left edge is its point: the tutorial centres it by half its width.
            EXPECT_NEAR(b.x0, 0, OnThePoint);
          } else if (set == "_FlameAnim") {
            // The fire stands on the point and rises above it.
            EXPECT_NEAR(b.y1, 0, OnThePoint + 1);
            EXPECT_LT(b.y0, -20);
            EXPECT_LT(b.x0, 0);
            EXPECT_GT(b.x1, 0);
          } else if (set == "SpeechBubble1" || set == "SpeechBubble2") {
            EXPECT_GT(b.CentreY(), 0) << "the bubble sits mostly below its point";
          } else if (IsFont(set)) {
            // No glyph reaches left of its pen, where the glyph before it stands.
            EXPECT_GE(b.x0, set.find("Outline") == std::string::npos ? 0 : -1);
            glyphs.Add(b);
          }
        }
        if (IsFont(set)) {
          // Glyphs hang from their top-left corner: the ink starts about 1 unit right of and below
          // the pen, an outline font's by half its outline further out.
          SCOPED_TRACE(sheet.Name() + " " + set + " glyphs " + Describe(glyphs));
          const double inset = set.find("Outline") == std::string::npos ? 1 : -0.5;
          EXPECT_NEAR(glyphs.x0, inset, 0.75);
          EXPECT_NEAR(glyphs.y0, inset, 0.75);
        }
      }
    }
  }
  EXPECT_GT(frames, 1000);
}

// ---------------------------------------------------------------------------------------------
// Bitmap texts at the game's spacing.

namespace {

/// The glyph frame of a character of the texts below: the game's glyph table.
int GlyphFrame(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
  if (c >= 'a' && c <= 'z') return c - 'a' + 27;
  if (c >= '0' && c <= '9') return c == '0' ? 53 : c - '1' + 54;
  const std::map<char, int> punctuation = {{'!', 63}, {'(', 71}, {')', 72}, {'?', 75}, {'.', 79}, {',', 80}};
  const auto it = punctuation.find(c);
  return it == punctuation.end() ? 0 : it->second;
}

/// One glyph of a laid-out text: its frame and where its registration point stands, in pixels.
struct PlacedGlyph {
  int frame;
  double x;
  bool afterSpace;
};

/// Lays out one line the way the game's bitmap text does: each glyph's point on the pen cut down to
/// a whole unit, the pen moving on by the glyph's width times the spacing, a space by 0.6 of the
/// advance before it.
std::vector<PlacedGlyph> Layout(const SpriteSheet& sheet, const SpriteSet& font, const std::string& text,
                                double spacing) {
  std::vector<PlacedGlyph> out;
  double pen = 0, last = 0;
  bool space = false;
  for (char c : text) {
    if (c == ' ') {
      pen += 0.6 * last;
      space = true;
      continue;
    }
    const int frame = GlyphFrame(c);
    EXPECT_NE(frame, 0) << c;
    out.push_back({frame, std::floor(pen), space});
    space = false;
    last = sheet.FrameOf(font, frame).textureRect.w * spacing;
    pen += last;
  }
  return out;
}

/// For each row of a glyph's pixels that holds drawn ones, the first and one past the last drawn
/// column, in pixels from its registration point; rows from the point too.
std::map<int, std::pair<int, int>> DrawnRows(const SpriteSheet& sheet, const SpriteSet& font, int frame) {
  const SpriteFrame& f = sheet.FrameOf(font, frame);
  const Texture& page = sheet.Page(f.page);
  const int ox = int(std::lround(f.colorX - PointX(font))), oy = int(std::lround(f.colorY - PointY(font)));
  std::map<int, std::pair<int, int>> rows;
  for (int y = 0; y < f.textureRect.h; ++y)
    for (int x = 0; x < f.textureRect.w; ++x)
      if (page.Alpha(int(f.textureRect.x) + x, int(f.textureRect.y) + y) >= DrawnAlpha) {
        auto [it, fresh] = rows.try_emplace(oy + y, ox + x, ox + x + 1);
        it->second.second = ox + x + 1;
      }
  return rows;
}

/// The clear pixels between two glyphs side by side, over the rows that both draw in.
double GapBetween(const std::map<int, std::pair<int, int>>& left, double leftX,
                  const std::map<int, std::pair<int, int>>& right, double rightX) {
  double gap = 1e300;
  for (const auto& [row, span] : left) {
    const auto other = right.find(row);
    if (other != right.end()) gap = std::min(gap, rightX + other->second.first - (leftX + span.second));
  }
  return gap;
}

}  // namespace

// Texts of the game at their spacing on each profile (the high-resolution ones add 0.05): letters
// never touch, with at least half a unit of clear space between neighbours, and a text is as long
// in content units on every profile.
TEST(BitmapText, GameSpacingKeepsLettersApartAndTextsTheSameLength) {
  constexpr double MinGap = 0.5;           // base units of clear space between two letters
  constexpr double LengthTolerance = 0.02;  // share of the base length
  const struct {
    const char* font;
    double spacing;
    const char* text;
  } cases[] = {
      {"_TahomaBold14", 0.8, "1234567890"},
      {"_TahomaBold14", 0.84, "FREE in 59 secs"},
      {"_TahomaBold12Dark", 0.85, "Broken glass"},
      {"_TahomaBold12Dark", 0.8, "1480"},
      {"_TahomaBold18Blue", 0.85, "Total"},
      {"_TahomaBold18Blue", 0.85, "Board of Nails"},
      {"_TahomaBold18Red", 0.85, "12000"},
      {"_TahomaBold14Dark", 0.83, "Very Cheap! (Must land on a car)"},
      {"_TahomaBold14Dark", 0.85, "You need more coins!"},
      {"_TahomaBold14Dark", 0.8, "Tap to continue, damage!"},
      {"_TahomaBold10Dark", 0.9, "quick brown fox jumps"},
  };
  std::unique_ptr<SpriteSheet> sheets[std::size(Resolutions)];
  for (size_t ri = 0; ri < std::size(Resolutions); ++ri) {
    sheets[ri] = OpenBuilt(std::string("solids") + Resolutions[ri].suffix);
    ASSERT_TRUE(sheets[ri]);
  }
  for (const auto& c : cases) {
    double baseLength = 0;
    for (size_t ri = 0; ri < std::size(Resolutions); ++ri) {
      const Resolution& r = Resolutions[ri];
      const SpriteSheet& sheet = *sheets[ri];
      const SpriteSet* font = sheet.FindSet(c.font);
      ASSERT_TRUE(font);
      SCOPED_TRACE(sheet.Name() + " " + c.font + " \"" + c.text + "\"");
      const double spacing = c.spacing + (r.hd ? 0.05 : 0);
      const std::vector<PlacedGlyph> glyphs = Layout(sheet, *font, c.text, spacing);
      double left = 1e300, right = -1e300;
      for (size_t i = 0; i < glyphs.size(); ++i) {
        const SpriteFrame& f = sheet.FrameOf(*font, glyphs[i].frame);
        left = std::min(left, glyphs[i].x + f.colorX - PointX(*font));
        right = std::max(right, glyphs[i].x + f.colorX - PointX(*font) + f.textureRect.w);
        if (i == 0 || glyphs[i].afterSpace) continue;
        const double gap = GapBetween(DrawnRows(sheet, *font, glyphs[i - 1].frame), glyphs[i - 1].x,
                                      DrawnRows(sheet, *font, glyphs[i].frame), glyphs[i].x);
        EXPECT_GE(gap, std::max(1.0, MinGap * r.scale))
            << "between " << c.text[0] << "... glyphs " << i << " and " << i + 1;
      }
      const double length = right - left;
      if (!r.hd) {
        baseLength = length;
      } else {
        EXPECT_NEAR(length / r.scale, baseLength, baseLength * LengthTolerance);
      }
    }
  }
}
