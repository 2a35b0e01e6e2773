// The drawing tool of the asset build, run on small sheets of its own.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/support/TestGame.h"
#include "platform/SpriteSheet.h"
#include "platform/Texture.h"

namespace fs = std::filesystem;

namespace {

struct Res {
  const char* suffix;
  double scale;
};
const Res Resolutions[] = {{"", 1.0}, {"@2_1", 2.1}, {"@4_2", 4.2}};

const fs::path ArtTool = fs::path(ZIBB_DATA_DIR).parent_path() / "tools" / "art" / "zibb_art";

struct ToolRun {
  int code = -1;
  std::string output;  ///< what it printed, stdout and stderr together
};

ToolRun RunTool(const std::string& args) {
  ToolRun r;
  FILE* p = popen(("'" + ArtTool.string() + "' " + args + " 2>&1").c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) r.output += buf;
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

void WriteFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary | std::ios::trunc) << text; }

std::string Svg(int w, int h, const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
         "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\">" + body + "</svg>";
}

/// A two-set sheet: a box whose second frame is empty, registered on its left edge, and a dot.
void WriteMiniSheet(const fs::path& dir) {
  fs::create_directories(dir);
  WriteFile(dir / "sheet.json",
            R"({ "sets": [ {"name": "Box", "frames": 2, "canvas": [20, 10], "ref": [0, 5], "empty": [2]},
                           {"name": "Dot", "frames": 1, "canvas": [9, 9]} ] })");
  WriteFile(dir / "Box-1.svg", Svg(20, 10, R"(<rect x="4" y="2" width="12" height="6" fill="#d8261c"/>)"));
  WriteFile(dir / "Dot.svg", Svg(9, 9, R"(<rect x="0" y="0" width="9" height="9" fill="#1f6fbf"/>)"));
}

}  // namespace

// Frames are trimmed to their pixels, empty frames are one transparent pixel, and canvases and
// registration offsets follow each scale while the base rectangle stays.
TEST(ArtTool, DrawsTrimsAndDescribesASheet) {
  ASSERT_TRUE(fs::exists(ArtTool)) << ArtTool;
  TempDir dir;
  WriteMiniSheet(dir.path / "mini");
  const ToolRun run = RunTool("sheet '" + (dir.path / "mini").string() + "' mini '" + (dir.path / "out").string() + "'");
  ASSERT_EQ(run.code, 0) << run.output;
  for (const Res& r : Resolutions) {
    std::string error;
    auto sheet = SpriteSheet::Open((dir.path / "out").string(), std::string("mini") + r.suffix, error);
    ASSERT_TRUE(sheet) << error;
    SCOPED_TRACE(sheet->Name());
    const SpriteSet* box = sheet->FindSet("Box");
    const SpriteSet* dot = sheet->FindSet("Dot");
    ASSERT_TRUE(box && dot);
    EXPECT_EQ(box->firstFrame, 1);
    EXPECT_EQ(dot->firstFrame, 3);
    EXPECT_EQ(box->sourceW, std::round(20 * r.scale));
    EXPECT_EQ(box->sourceH, std::round(10 * r.scale));
    EXPECT_NEAR(box->xReference, -10 * r.scale, 1e-6);
    EXPECT_NEAR(box->yReference, 0, 1e-6);
    const SpriteFrame& drawn = sheet->FrameOf(*box, 1);
    EXPECT_TRUE(drawn.trimmed);
    EXPECT_NEAR(drawn.colorX, 4 * r.scale, 1.5);
    EXPECT_NEAR(drawn.textureRect.w, 12 * r.scale, 2);
    EXPECT_NEAR(drawn.textureRect.h, 6 * r.scale, 2);
    const SpriteFrame& empty = sheet->FrameOf(*box, 2);
    EXPECT_EQ(empty.textureRect.w, 1);
    EXPECT_EQ(empty.textureRect.h, 1);
    EXPECT_EQ(empty.sourceW, box->sourceW);
    EXPECT_EQ(box->unscaledSpriteRect.x, 4);
    EXPECT_EQ(box->unscaledSpriteRect.w, 12);
    EXPECT_EQ(box->unscaledSpriteRect.h, 6);
    // A picture that fills its canvas is not trimmed.
    EXPECT_FALSE(sheet->FrameOf(*dot, 1).trimmed);
  }
}

// A copy draws other sets' frames finer, for showing enlarged: its texture holds `detail` times
// the pixels, while the loader gives it the same canvas, registration and frame places as the
// original it copies, so that the game sizes and places it alike.
TEST(ArtTool, DrawsCopiesFinerForShowingEnlarged) {
  TempDir dir;
  const fs::path src = dir.path / "mini";
  WriteMiniSheet(src);
  WriteFile(src / "sheet.json",
            R"({ "sets": [ {"name": "Box", "frames": 2, "canvas": [20, 10], "ref": [0, 5], "empty": [2]},
                           {"name": "Dot", "frames": 1, "canvas": [9, 9]},
                           {"name": "BoxLarge", "copyOf": ["Box-1"], "detail": 2},
                           {"name": "Dots", "copyOf": ["Dot", "Dot"], "detail": 2.5} ] })");
  const ToolRun run = RunTool("sheet '" + src.string() + "' mini '" + (dir.path / "out").string() + "'");
  ASSERT_EQ(run.code, 0) << run.output;
  for (const Res& r : Resolutions) {
    std::string error;
    auto sheet = SpriteSheet::Open((dir.path / "out").string(), std::string("mini") + r.suffix, error);
    ASSERT_TRUE(sheet) << error;
    SCOPED_TRACE(sheet->Name());
    const SpriteSet *box = sheet->FindSet("Box"), *large = sheet->FindSet("BoxLarge"), *dots = sheet->FindSet("Dots");
    ASSERT_TRUE(box && large && dots);
    EXPECT_EQ(box->detail, 1);
    EXPECT_EQ(large->detail, 2);
    EXPECT_EQ(large->frameCount, 1);
    EXPECT_EQ(dots->frameCount, 2);
    EXPECT_NEAR(large->sourceW, box->sourceW, 0.5);
    EXPECT_NEAR(large->xReference, box->xReference, 1e-6);
    const SpriteFrame &plain = sheet->FrameOf(*box, 1), &fine = sheet->FrameOf(*large, 1);
    EXPECT_NEAR(fine.textureRect.w, 2 * plain.textureRect.w, 2);
    EXPECT_NEAR(fine.w, plain.w, 1);
    EXPECT_NEAR(fine.colorX, plain.colorX, 1);
    EXPECT_NEAR(fine.h * 2, fine.textureRect.h, 1e-9);
    const SpriteFrame& dot = sheet->FrameOf(*dots, 2);
    EXPECT_NEAR(dot.w, std::round(9 * r.scale), 0.5);
    EXPECT_NEAR(dot.textureRect.w, std::round(9 * r.scale * 2.5), 1);
  }
}

// Frames that do not fit one 4096 x 4096 page go on further pages, which the loader opens too.
TEST(ArtTool, SpillsOntoFurtherPages) {
  TempDir dir;
  const fs::path src = dir.path / "big";
  fs::create_directories(src);
  WriteFile(src / "sheet.json", R"({ "sets": [ {"name": "Big", "frames": 12, "canvas": [400, 300]} ] })");
  for (int n = 1; n <= 12; ++n)
    WriteFile(src / ("Big-" + std::to_string(n) + ".svg"), Svg(400, 300, R"(<rect width="400" height="300" fill="#2b1a10"/>)"));
  const ToolRun run = RunTool("sheet '" + src.string() + "' big '" + (dir.path / "out").string() + "'");
  ASSERT_EQ(run.code, 0) << run.output;
  std::string error;
  auto base = SpriteSheet::Open((dir.path / "out").string(), "big", error);
  auto large = SpriteSheet::Open((dir.path / "out").string(), "big@4_2", error);
  ASSERT_TRUE(base && large) << error;
  EXPECT_TRUE(fs::exists(dir.path / "out" / "big@4_2-2.png"));
  int lastPage = 0;
  for (const SpriteFrame& f : large->Frames()) {
    lastPage = std::max(lastPage, f.page);
    EXPECT_LE(large->Page(f.page).Width(), 4096);
    EXPECT_LE(large->Page(f.page).Height(), 4096);
  }
  EXPECT_GE(lastPage, 1);
  for (const SpriteFrame& f : base->Frames()) EXPECT_EQ(f.page, 0);
}

// Around each sprite the transparent pixels next to a visible one carry that sprite's own colour,
// so that filtering a rotated or scaled sprite never blends black (or a neighbour's colour) into
// its edge; the visible pixels keep their colours exactly.
TEST(ArtTool, BleedsEachSpritesEdgeColourIntoItsTransparentPixels) {
  TempDir dir;
  const fs::path src = dir.path / "balls";
  fs::create_directories(src);
  WriteFile(src / "sheet.json", R"({ "sets": [ {"name": "Red", "frames": 1, "canvas": [20, 20]},
                                                {"name": "Blue", "frames": 1, "canvas": [20, 20]} ] })");
  WriteFile(src / "Red.svg", Svg(20, 20, R"(<circle cx="10" cy="10" r="8" fill="#d8261c"/>)"));
  WriteFile(src / "Blue.svg", Svg(20, 20, R"(<circle cx="10" cy="10" r="8" fill="#1f6fbf"/>)"));
  const ToolRun run = RunTool("sheet '" + src.string() + "' balls '" + (dir.path / "out").string() + "'");
  ASSERT_EQ(run.code, 0) << run.output;
  const unsigned red = 0xd8261c, blue = 0x1f6fbf;
  // Pixels of a few levels of opacity hold their colour only roughly, so a transparent pixel is
  // judged where it touches one at least a quarter opaque (a neighbour that filtering would show),
  // with a margin: far from black, and far from the other ball.
  auto near = [](unsigned rgb, unsigned want) {
    for (int shift : {0, 8, 16})
      if (std::abs(int(rgb >> shift & 255) - int(want >> shift & 255)) > 24) return false;
    return true;
  };
  for (const Res& r : Resolutions) {
    std::string error;
    auto sheet = SpriteSheet::Open((dir.path / "out").string(), std::string("balls") + r.suffix, error);
    ASSERT_TRUE(sheet) << error;
    SCOPED_TRACE(sheet->Name());
    const Texture& page = sheet->Page(0);
    int bled = 0;
    for (const SpriteSet* set : {sheet->FindSet("Red"), sheet->FindSet("Blue")}) {
      ASSERT_TRUE(set);
      const unsigned want = set->name == "Red" ? red : blue;
      const Rect& at = sheet->FrameOf(*set, 1).textureRect;
      const int x0 = int(at.x), y0 = int(at.y), x1 = int(at.x + at.w), y1 = int(at.y + at.h);
      EXPECT_EQ(page.Rgba((x0 + x1) / 2, (y0 + y1) / 2), want << 8 | 255);
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          if (page.Alpha(x, y) != 0) continue;
          bool touches = false;
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) touches |= page.Alpha(x + dx, y + dy) >= 64;
          if (!touches) continue;
          ++bled;
          EXPECT_TRUE(near(page.Rgba(x, y) >> 8, want)) << "(" << x << ", " << y << ") " << std::hex << page.Rgba(x, y);
        }
    }
    EXPECT_GT(bled, 0);
  }
}

// A sprite whose pixels reach its canvas's border is repeated into the border around it on the
// page; the gap beyond that takes its colour too, so that filtering blends no black into it.
TEST(ArtTool, ThePageGapBesideASpriteThatFillsItsCanvasCarriesItsColour) {
  TempDir dir;
  const fs::path src = dir.path / "tiles";
  fs::create_directories(src);
  WriteFile(src / "sheet.json", R"({ "sets": [ {"name": "Glass", "frames": 1, "canvas": [12, 12]} ] })");
  WriteFile(src / "Glass.svg", Svg(12, 12, R"(<rect width="12" height="12" fill="#1f6fbf" fill-opacity="0.5"/>)"));
  const ToolRun run = RunTool("sheet '" + src.string() + "' tiles '" + (dir.path / "out").string() + "'");
  ASSERT_EQ(run.code, 0) << run.output;
  for (const Res& r : Resolutions) {
    std::string error;
    auto sheet = SpriteSheet::Open((dir.path / "out").string(), std::string("tiles") + r.suffix, error);
    ASSERT_TRUE(sheet) << error;
    SCOPED_TRACE(sheet->Name());
    const Texture& page = sheet->Page(0);
    const Rect& at = sheet->FrameOf(*sheet->FindSet("Glass"), 1).textureRect;
    const int right = int(at.x + at.w), y = int(at.y + at.h / 2);
    ASSERT_LT(right + 1, page.Width());
    EXPECT_GT(page.Alpha(right, y), 0);  // the repeated edge
    EXPECT_EQ(page.Alpha(right + 1, y), 0);
    for (int shift : {8, 16, 24})  // the gap: the sprite's colour, transparent
      EXPECT_NEAR(int(page.Rgba(right + 1, y) >> shift & 255), int(0x1f6fbfu << 8 >> shift & 255), 8) << shift;
  }
}

// A broken source stops the tool with one line naming the file, and no description is left that
// could pass for a good one.
TEST(ArtTool, BrokenSourcesNameTheFile) {
  struct Case {
    const char* what;
    const char* file;     ///< rewritten (or removed when text is empty)
    std::string text;
  } cases[] = {
      {"malformed SVG", "Box-1.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\""},
      {"canvas mismatch", "Box-1.svg", Svg(24, 10, "<rect width=\"4\" height=\"4\"/>")},
      {"missing frame", "Dot.svg", ""},
      {"malformed sheet.json", "sheet.json", "{ \"sets\": [ {\"name\": \"Box\", "},
      {"set without canvas", "sheet.json", R"({ "sets": [ {"name": "Box", "frames": 2} ] })"},
      {"font larger than its canvas", "sheet.json",
       R"({ "sets": [ {"name": "F", "frames": 88, "canvas": [6, 6], "ref": [1, 1], "font": {"size": 14}} ] })"},
      {"copy of a missing set", "sheet.json",
       R"({ "sets": [ {"name": "Box", "frames": 2, "canvas": [20, 10], "empty": [2]}, {"name": "C", "copyOf": ["Boxes"]} ] })"},
      {"copy of a missing frame", "sheet.json",
       R"({ "sets": [ {"name": "Box", "frames": 2, "canvas": [20, 10]}, {"name": "C", "copyOf": ["Box-3"]} ] })"},
      {"copy of two canvases", "sheet.json",
       R"({ "sets": [ {"name": "Box", "frames": 1, "canvas": [20, 10]}, {"name": "Dot", "frames": 1, "canvas": [9, 9]},
                      {"name": "C", "copyOf": ["Box", "Dot"]} ] })"},
      {"copy with a canvas of its own", "sheet.json",
       R"({ "sets": [ {"name": "Box", "frames": 1, "canvas": [20, 10]}, {"name": "C", "copyOf": ["Box"], "canvas": [4, 4]} ] })"},
      {"detail out of range", "sheet.json", R"({ "sets": [ {"name": "Box", "frames": 1, "canvas": [20, 10], "detail": 0.5} ] })"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path src = dir.path / "mini", out = dir.path / "out";
    WriteMiniSheet(src);
    // A good build first, so that a stale description would be there to be left behind.
    ASSERT_EQ(RunTool("sheet '" + src.string() + "' mini '" + out.string() + "'").code, 0);
    if (c.text.empty()) {
      fs::remove(src / c.file);
    } else {
      WriteFile(src / c.file, c.text);
    }
    const ToolRun run = RunTool("sheet '" + src.string() + "' mini '" + out.string() + "'");
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.output.find((src / c.file).string()), std::string::npos) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    for (const Res& r : Resolutions) EXPECT_FALSE(fs::exists(out / (std::string("mini") + r.suffix + ".json")));
  }
}
