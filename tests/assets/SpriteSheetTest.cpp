// The sprite sheets the asset build writes, read back through the game's own loader and factories.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../support/TestGame.h"
#include "assets/SpriteFactory.h"
#include "platform/Group.h"
#include "platform/JsonValue.h"
#include "platform/Sprite.h"
#include "platform/SpriteSheet.h"
#include "platform/Texture.h"

namespace fs = std::filesystem;

namespace {

const fs::path ArtDir = fs::path(__FILE__).parent_path() / ".." / ".." / "art";
const char* const Sheets[] = {"alphas", "buttons", "hands", "narrative", "props", "select", "solids", "text"};
const char* const FactorySheets[] = {"solids", "alphas", "text", "select", "props", "buttons", "narrative"};
struct Res {
  const char* suffix;
  double scale;
};
const Res Resolutions[] = {{"", 1.0}, {"@2_1", 2.1}, {"@4_2", 4.2}};

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool HasArt(const std::string& sheet) { return fs::exists(ArtDir / sheet / "sheet.json"); }

JsonValue SheetSource(const std::string& sheet) {
  JsonValue doc;
  std::string why;
  EXPECT_TRUE(JsonValue::Parse(ReadFile(ArtDir / sheet / "sheet.json"), doc, why)) << sheet << ": " << why;
  return doc;
}

std::unique_ptr<SpriteSheet> OpenBuilt(const std::string& name) {
  std::string error;
  auto sheet = SpriteSheet::Open(ZIBB_DATA_DIR, name, error);
  EXPECT_TRUE(sheet) << error;
  return sheet;
}

/// A game on a device of the 2.1 profile with its seven factories open; skipped while some sheet
/// has not been drawn yet.
struct FactoryGame {
  TestGame t;
  Game& g;
  bool open = false;
  FactoryGame() : g(t.g()) {
    for (const char* s : FactorySheets)
      if (!HasArt(s)) return;
    std::string error;
    open = OpenSpriteFactories(g, error);
    EXPECT_TRUE(open) << error;
  }
};

#define REQUIRE_FACTORIES(fg)                                          \
  if (!(fg).open) {                                                    \
    if (::testing::Test::HasFailure()) return;                         \
    GTEST_SKIP() << "some of the factories' sheets are not drawn yet"; \
  }

/// A description of one frame on text.png and one set over it, with the set's numbers as given.
std::string OneSetDescription(double firstFrame, double frameCount) {
  std::ostringstream s;
  s.precision(17);
  s << R"({"pages":["text.png"],"frames":[{"name":"A-1","page":0,"textureRect":[0,0,1,1],)"
    << R"("spriteSourceSize":[1,1],"spriteColorRect":[0,0]}],"sets":[{"name":"A","firstFrame":)" << firstFrame
    << R"(,"frameCount":)" << frameCount << R"(,"spriteSourceSize":[1,1],"unscaledSpriteRect":[0,0,1,1]}]})";
  return s.str();
}

}  // namespace

// Every built description holds the sheet's sets in sheet order with their frame counts and frame
// names; canvases and registration offsets follow the scale; the base rectangle is the same at
// every resolution.
TEST(SpriteSheets, DescriptionsFollowTheArtAtEveryResolution) {
  int checked = 0;
  for (const char* sheet : Sheets) {
    if (!HasArt(sheet)) continue;
    const JsonValue src = SheetSource(sheet);
    std::vector<std::unique_ptr<SpriteSheet>> built;
    for (const Res& r : Resolutions) built.push_back(OpenBuilt(std::string(sheet) + r.suffix));
    for (size_t ri = 0; ri < built.size(); ++ri) {
      const SpriteSheet* s = built[ri].get();
      if (!s) continue;
      const double scale = Resolutions[ri].scale;
      SCOPED_TRACE(s->Name());
      const JsonValue& sets = src["sets"];
      ASSERT_EQ(s->Sets().size(), sets.Size());
      for (size_t i = 0; i < sets.Size(); ++i) {
        const JsonValue& want = sets[i];
        const SpriteSet& got = s->Sets()[i];
        SCOPED_TRACE(got.name);
        EXPECT_EQ(got.name, want["name"].AsString());
        EXPECT_EQ(got.frameCount, static_cast<int>(want["frames"].AsNumber()));
        for (int n = 1; n <= got.frameCount; ++n)
          EXPECT_EQ(s->FrameOf(got, n).name, got.name + "-" + std::to_string(n));
        const SpriteSet& base = built[0]->Sets()[i];
        EXPECT_DOUBLE_EQ(got.unscaledSpriteRect.x, base.unscaledSpriteRect.x);
        EXPECT_DOUBLE_EQ(got.unscaledSpriteRect.y, base.unscaledSpriteRect.y);
        EXPECT_DOUBLE_EQ(got.unscaledSpriteRect.w, base.unscaledSpriteRect.w);
        EXPECT_DOUBLE_EQ(got.unscaledSpriteRect.h, base.unscaledSpriteRect.h);
        if (want.Has("canvas")) {
          const double cw = want["canvas"][0].AsNumber(), ch = want["canvas"][1].AsNumber();
          EXPECT_EQ(got.sourceW, std::round(cw * scale));
          EXPECT_EQ(got.sourceH, std::round(ch * scale));
          const double rx = want["ref"].IsArray() ? want["ref"][0].AsNumber() : cw / 2;
          const double ry = want["ref"].IsArray() ? want["ref"][1].AsNumber() : ch / 2;
          EXPECT_NEAR(got.xReference, (rx - cw / 2) * scale, 1e-6);
          EXPECT_NEAR(got.yReference, (ry - ch / 2) * scale, 1e-6);
          // Every frame of a set shares its canvas.
          for (int n = 1; n <= got.frameCount; ++n) {
            EXPECT_EQ(s->FrameOf(got, n).sourceW, got.sourceW);
            EXPECT_EQ(s->FrameOf(got, n).sourceH, got.sourceH);
          }
        }
      }
    }
    ++checked;
  }
  EXPECT_GT(checked, 0) << "no sheet was built";
}

// The sets every part of the game asks for, in sheet order with their frame counts; each pass of a
// sequence runs at 60 frames a second and only the two fires repeat.
TEST(SpriteSheets, EverySheetHoldsTheSetsTheGameAsksFor) {
  using SetList = std::vector<std::pair<std::string, int>>;
  SetList props;
  for (int n = 1; n <= 18; ++n) {
    props.push_back({"_Prop" + std::to_string(n), 1});
    const int effectFrames[] = {9, 11, 1, 1, 2};
    if (n <= 5) props.push_back({"_Prop" + std::to_string(n) + "Effect", effectFrames[n - 1]});
  }
  for (int n = 1; n <= 18; ++n) {
    props.push_back({"Prop" + std::to_string(n), 1});
    if (n == 16 || n == 18) props.push_back({"Prop" + std::to_string(n) + "Effect", 1});
  }
  SetList solids;
  for (const char* font : {"_TahomaBold18Red", "_TahomaBold18Blue", "_TahomaBold14Outline", "_TahomaBold14Dark",
                           "_TahomaBold14", "_TahomaBold12Dark", "_TahomaBold10Dark"})
    solids.push_back({font, 88});
  solids.insert(solids.end(), {{"_Solids", 54}, {"_Lock", 1}, {"_FlameAnim", 18}, {"_Flame", 10}});
  const std::pair<const char*, SetList> expected[] = {
      {"alphas", {{"Bridge1", 1}, {"Bridge2", 1}, {"Bridge3", 1}}},
      {"buttons",
       {{"_OkayButton", 2}, {"_DropButton", 1}, {"_BuyButton", 2}, {"_LeftButton", 2}, {"_RightButton", 2},
        {"GoBack", 2}, {"StartLevel", 2}, {"_GetFreeButton", 2}, {"_AudioButton", 2}, {"_AudioButtonDisabled", 2}}},
      {"hands", {{"Hand1", 1}, {"Hand2", 1}}},
      {"narrative",
       {{"_BossParts", 2}, {"_ZibbParts", 2}, {"SpeechBubble1", 1}, {"SpeechBubble2", 1}, {"TapToContinue", 1}}},
      {"props", props},
      {"select", {{"_MiniLevel", 5}, {"_LevelText", 6}, {"_LeftButton", 1}, {"_RightButton", 1}, {"_PropBase", 1}}},
      {"solids", solids},
      {"text", {{"_Text", 14}}},
  };
  for (const auto& [sheet, sets] : expected) {
    if (!HasArt(sheet)) continue;
    for (const Res& r : Resolutions) {
      const auto built = OpenBuilt(std::string(sheet) + r.suffix);
      if (!built) continue;
      SCOPED_TRACE(built->Name());
      ASSERT_EQ(built->Sets().size(), sets.size());
      int next = 1;  // the sets' frames follow each other in the sheet's list
      for (size_t i = 0; i < sets.size(); ++i) {
        const SpriteSet& got = built->Sets()[i];
        EXPECT_EQ(got.name, sets[i].first);
        EXPECT_EQ(got.frameCount, sets[i].second) << got.name;
        EXPECT_EQ(got.firstFrame, next) << got.name;
        next = got.firstFrame + got.frameCount;
        EXPECT_DOUBLE_EQ(got.durationMs, got.frameCount * 1000.0 / 60) << got.name;
        EXPECT_EQ(got.loopCount, got.name == "_Flame" || got.name == "_FlameAnim" ? 0 : 1) << got.name;
      }
    }
  }
}

// A sprite's x, y is its registration point; rotation and scale turn about it, so the point stays
// put while the rest of the picture moves around it.
TEST(SpriteSheets, RegistrationPointIsThePositionAndThePivot) {
  auto solids = OpenBuilt("solids@2_1");
  ASSERT_TRUE(solids);
  const SpriteSet* fire = solids->FindSet("_FlameAnim");
  ASSERT_TRUE(fire);
  ASSERT_NE(fire->yReference, 0) << "the ground fire stands on its point, below the canvas centre";
  Sprite sprite(*solids, *fire);
  const double regX = fire->sourceW / 2 + fire->xReference, regY = fire->sourceH / 2 + fire->yReference;
  struct Case {
    double rotation, scale;
  } cases[] = {{0, 1}, {90, 1}, {35, 2.5}, {-120, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rotation);
    sprite.x = 300;
    sprite.y = 200;
    sprite.rotation = c.rotation;
    sprite.xScale = sprite.yScale = c.scale;
    const Affine w = sprite.WorldTransform();
    double px, py;
    w.Apply(regX, regY, px, py);
    EXPECT_NEAR(px, 300, 1e-9);
    EXPECT_NEAR(py, 200, 1e-9);
    // A point 10 pixels right of the registration point turns with the sprite at its scale.
    w.Apply(regX + 10, regY, px, py);
    const double r = c.rotation * M_PI / 180;
    EXPECT_NEAR(px, 300 + 10 * c.scale * std::cos(r), 1e-9);
    EXPECT_NEAR(py, 200 + 10 * c.scale * std::sin(r), 1e-9);
  }
}

// Play-once sequences end on their last frame and report it; the fires repeat for ever.
TEST(SpriteSheets, SequencesEndOnTheirLastFrameOrRepeat) {
  auto solids = OpenBuilt("solids");
  ASSERT_TRUE(solids);
  const SpriteSet* cars = solids->FindSet("_Solids");
  const SpriteSet* flame = solids->FindSet("_Flame");
  ASSERT_TRUE(cars && flame);
  Sprite once(*solids, *cars), fire(*solids, *flame);
  once.Play();
  fire.Play();
  // 54 frames at 60 a second: 0.9 s to the end.
  for (int i = 0; i < 20; ++i) {
    once.Advance(1.0 / 30);
    fire.Advance(1.0 / 30);
  }
  EXPECT_TRUE(once.IsPlaying());
  EXPECT_NEAR(once.Frame(), 41, 1);
  for (int i = 0; i < 60; ++i) {
    once.Advance(1.0 / 30);
    fire.Advance(1.0 / 30);
  }
  EXPECT_FALSE(once.IsPlaying());
  EXPECT_EQ(once.Frame(), cars->frameCount);
  EXPECT_TRUE(fire.IsPlaying());
  EXPECT_GE(fire.Frame(), 1);
  EXPECT_LE(fire.Frame(), flame->frameCount);
}

TEST(SpriteSheets, FactoriesMakeTheAskedSetAndFrame) {
  FactoryGame fg;
  REQUIRE_FACTORIES(fg);
  Game& g = fg.g;
  const SpriteSheet& solids = *g.sprites.sf_solids;

  Sprite* car = CreateSolid(g, 1);
  EXPECT_EQ(car->SetName(), "_Solids");
  EXPECT_EQ(car->Frame(), 1);
  EXPECT_FALSE(car->IsPlaying());
  EXPECT_EQ(car->x, 0);
  EXPECT_EQ(car->y, 0);
  EXPECT_EQ(car->Width(), solids.FrameOf(car->Set(), 1).textureRect.w);
  EXPECT_GT(car->Width(), car->Height()) << "a car seen from above points right";

  Sprite* lock = CreateSolid(g, 1, "_Lock");
  EXPECT_EQ(lock->SetName(), "_Lock");
  EXPECT_EQ(lock->FrameCount(), 1);

  // The captions past 6 are empty one-pixel frames.
  for (int n = 7; n <= 14; ++n) {
    Sprite* t = CreateText(g, n);
    EXPECT_EQ(t->Frame(), n);
    EXPECT_EQ(t->Width(), 1) << n;
    EXPECT_EQ(t->Height(), 1) << n;
  }
  EXPECT_GT(CreateText(g, 6)->Width(), 1);
}

// The factories open the sheets of the device's resolution: "@4_2" on the 4.2 profile, although
// its full-screen pictures stay at "@2_1".
TEST(SpriteSheets, FactoriesOpenTheProfilesResolution) {
  for (const char* s : FactorySheets)
    if (!HasArt(s)) GTEST_SKIP() << "some of the factories' sheets are not drawn yet";
  const struct {
    DeviceInfo device;
    const char* suffix;
  } cases[] = {{TestDevice("Android phone", 480, 320), ""},
               {TestDevice("iPhone", 960, 640), "@2_1"},
               {TestDevice("iPad", 2048, 1536), "@4_2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.suffix);
    TestGame t(c.device);
    Game& g = t.g();
    std::string error;
    ASSERT_TRUE(OpenSpriteFactories(g, error)) << error;
    const SpriteFactory& f = g.sprites;
    const std::pair<const SpriteSheet*, const char*> opened[] = {
        {f.sf_solids.get(), "solids"}, {f.sf_alphas.get(), "alphas"},   {f.sf_text.get(), "text"},
        {f.sf_select.get(), "select"}, {f.sf_props.get(), "props"},     {f.sf_buttons.get(), "buttons"},
        {f.sf_narrative.get(), "narrative"}};
    for (const auto& [sheet, stem] : opened) EXPECT_EQ(sheet->Name(), std::string(stem) + c.suffix);
  }
}

// Two sprites of one set share the sheet but nothing else.
TEST(SpriteSheets, SpritesOfOneSetAreIndependent) {
  FactoryGame fg;
  REQUIRE_FACTORIES(fg);
  Game& g = fg.g;
  Sprite* a = CreateSolid(g, 3);
  Sprite* b = CreateSolid(g, 3);
  ASSERT_NE(a, b);
  a->x = 40;
  a->xScale = 2;
  a->rotation = 30;
  a->SetFrame(5);
  b->Play();
  EXPECT_EQ(b->x, 0);
  EXPECT_EQ(b->xScale, 1);
  EXPECT_EQ(b->rotation, 0);
  EXPECT_EQ(a->Frame(), 5);
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_TRUE(b->IsPlaying());
  fg.t.RunFrames(3);
  EXPECT_EQ(a->Frame(), 5);
  EXPECT_GT(b->Frame(), 1);
}

// Glyphs are as wide as their own advance (narrow letters narrower than wide ones) and all as
// tall as frame 1, so texts line up; the outline font shares the canvas of the font it outlines.
TEST(SpriteSheets, GlyphsHaveTheirOwnWidths) {
  for (const Res& r : Resolutions) {
    auto solids = OpenBuilt(std::string("solids") + r.suffix);
    ASSERT_TRUE(solids);
    for (const SpriteSet& set : solids->Sets()) {
      if (set.frameCount != 88) continue;
      SCOPED_TRACE(solids->Name() + " " + set.name);
      const auto width = [&](int frame) { return solids->FrameOf(set, frame).textureRect.w; };
      const int i = 'i' - 'a' + 27, W = 'W' - 'A' + 1, m = 'm' - 'a' + 27, one = 54, period = 79;
      EXPECT_LT(width(i), width(W));
      EXPECT_LT(width(i), width(m));
      EXPECT_LT(width(period), width(one));
      for (int n = 2; n <= 88; ++n) EXPECT_EQ(solids->FrameOf(set, n).textureRect.h, solids->FrameOf(set, 1).textureRect.h);
    }
    const SpriteSet* plain = solids->FindSet("_TahomaBold14");
    const SpriteSet* outline = solids->FindSet("_TahomaBold14Outline");
    ASSERT_TRUE(plain && outline);
    EXPECT_EQ(plain->sourceW, outline->sourceW);
    EXPECT_EQ(plain->sourceH, outline->sourceH);
    // The outline reaches past the plain glyph on both sides.
    const SpriteFrame& p = solids->FrameOf(*plain, 1);
    const SpriteFrame& o = solids->FrameOf(*outline, 1);
    EXPECT_LT(o.colorX, p.colorX);
    EXPECT_GT(o.colorX + o.textureRect.w, p.colorX + p.textureRect.w);
  }
}

// A missing or damaged description or page image stops the loading with one line that names the
// file; the factories give up as a whole.
TEST(SpriteSheets, BrokenDataNamesTheFile) {
  TempDir dir;
  for (const char* ext : {".json", ".png"}) fs::copy_file(fs::path(ZIBB_DATA_DIR) / (std::string("text") + ext), dir.path / (std::string("text") + ext));
  const std::string good = ReadFile(dir.path / "text.json");
  struct Case {
    const char* what;
    std::string json;  ///< written as text.json (empty: removed)
    std::string png;   ///< written as text.png (empty: left as built)
    std::string named;
  } cases[] = {
      {"no description", "", "", "text.json"},
      {"truncated description", good.substr(0, good.size() / 2), "", "text.json"},
      {"description without sets", "{\"pages\":[\"text.png\"],\"frames\":[]}", "", "text.json"},
      {"set whose frame numbers overflow", OneSetDescription(2000000000, 2000000000), "", "text.json"},
      {"set with a fraction of a frame", OneSetDescription(1, 1.5), "", "text.json"},
      {"page that is no PNG", good, "not a picture", "text.png"},
      {"page that is missing", good, "-", "text.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::copy_file(fs::path(ZIBB_DATA_DIR) / "text.png", dir.path / "text.png", fs::copy_options::overwrite_existing);
    if (c.json.empty()) {
      fs::remove(dir.path / "text.json");
    } else {
      std::ofstream(dir.path / "text.json", std::ios::binary | std::ios::trunc) << c.json;
    }
    if (c.png == "-") {
      fs::remove(dir.path / "text.png");
    } else if (!c.png.empty()) {
      std::ofstream(dir.path / "text.png", std::ios::binary | std::ios::trunc) << c.png;
    }
    std::string error;
    EXPECT_FALSE(SpriteSheet::Open(dir.path.string(), "text", error));
    EXPECT_NE(error.find((dir.path / c.named).string()), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }

  // The factories over a data folder whose solids description is damaged.
  FactoryGame fg;
  REQUIRE_FACTORIES(fg);
  TempDir data;
  for (const auto& e : fs::directory_iterator(ZIBB_DATA_DIR))
    if (e.path().extension() == ".json" || e.path().extension() == ".png") fs::copy_file(e.path(), data.path / e.path().filename());
  const std::string solids = (data.path / ("solids" + fg.g.profile.hdStr + ".json")).string();
  std::ofstream(solids, std::ios::binary | std::ios::trunc) << "{ \"pages\": [";
  fg.g.sprites = SpriteFactory{};
  fg.g.dataDir = data.path.string();
  std::string error;
  EXPECT_FALSE(OpenSpriteFactories(fg.g, error));
  EXPECT_NE(error.find(solids), std::string::npos) << error;
  EXPECT_FALSE(fg.g.sprites.IsOpen());
}

// The area backgrounds come in the two capped resolutions, and the record of their lanes lists a
// lane table for each of the five layouts.
TEST(SpriteSheets, BackgroundsAndTheirLanes) {
  for (int layout = 1; layout <= 5; ++layout) {
    for (const Res& r : {Resolutions[0], Resolutions[1]}) {
      const std::string path = std::string(ZIBB_DATA_DIR) + "/level" + std::to_string(layout) + r.suffix + ".png";
      std::string error;
      auto tex = Texture::Load(path, error);
      ASSERT_TRUE(tex) << error;
      EXPECT_EQ(tex->Width(), std::lround(480 * r.scale)) << path;
      EXPECT_EQ(tex->Height(), std::lround(320 * r.scale)) << path;
    }
  }
  JsonValue lanes;
  std::string why;
  ASSERT_TRUE(JsonValue::Parse(ReadFile(fs::path(ZIBB_DATA_DIR) / "lanes.json"), lanes, why)) << why;
  for (int layout = 1; layout <= 5; ++layout) {
    const JsonValue& list = lanes["layouts"][std::to_string(layout)];
    SCOPED_TRACE(layout);
    ASSERT_GE(list.Size(), 2u);
    bool right = false, left = false;
    for (const JsonValue& lane : list.Elements()) {
      EXPECT_GT(lane[0].AsNumber(), 0);
      EXPECT_LT(lane[0].AsNumber(), 320);
      right |= lane[1].AsNumber() == 0;
      left |= lane[1].AsNumber() == 180;
    }
    EXPECT_TRUE(right && left) << "every road runs both ways";
  }
}

// ---------------------------------------------------------------------------------------------
// The drawing tool itself, run on small sheets of its own.

namespace {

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
