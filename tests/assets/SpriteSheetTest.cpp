// The sprite sheets the asset build writes, read back through the game's own loader and factories.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <functional>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "assets/AssetsState.h"
#include "assets/SpriteFactory.h"
#include "platform/Group.h"
#include "platform/JsonValue.h"
#include "platform/Sprite.h"
#include "platform/SpriteSheet.h"
#include "platform/Texture.h"
#include "tests/support/TestGame.h"

namespace fs = std::filesystem;

namespace {

const fs::path ArtDir = fs::path(__FILE__).parent_path() / ".." / ".." / "art";
const char* const Sheets[] = {"alphas", "buttons", "hands", "narrative", "props", "select", "solids", "text"};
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

JsonValue SheetSource(const std::string& sheet) {
  const fs::path path = ArtDir / sheet / "sheet.json";
  JsonValue doc;
  std::string why;
  EXPECT_TRUE(JsonValue::Parse(ReadFile(path), doc, why)) << path.string() << ": " << why;
  return doc;
}

std::unique_ptr<SpriteSheet> OpenBuilt(const std::string& name) {
  std::string error;
  auto sheet = SpriteSheet::Open(ZIBB_DATA_DIR, name, error);
  EXPECT_TRUE(sheet) << error;
  return sheet;
}

/// A game on a device of the 2.1 profile with its seven factories open; a built file that is
/// missing or broken fails the test, naming the file.
struct FactoryGame {
  TestGame t;
  Game& g;
  bool open = false;
  FactoryGame() : g(t.g()) {
    std::string error;
    open = OpenSpriteFactories(g, error);
    EXPECT_TRUE(open) << error;
  }
};

/// A description of one frame on text.png and one set over it, with the set's numbers as given.
std::string OneSetDescription(double firstFrame, double frameCount) {
  std::ostringstream s;
  s.precision(17);
  s << R"({"pages":["text.png"],"frames":[{"name":"A-1","page":0,"textureRect":[0,0,1,1],)"
    << R"("spriteSourceSize":[1,1],"spriteColorRect":[0,0]}],"sets":[{"name":"A","firstFrame":)" << firstFrame
    << R"(,"frameCount":)" << frameCount << R"(,"spriteSourceSize":[1,1],"unscaledSpriteRect":[0,0,1,1]}]})";
  return s.str();
}

/// A description with its page renamed (as written in the JSON text).
std::string WithPage(std::string description, const std::string& page) {
  const std::string plain = "\"text.png\"";
  return description.replace(description.find(plain), plain.size(), "\"" + page + "\"");
}

}  // namespace

// Every built description holds the sheet's sets in sheet order with their frame counts and frame
// names; canvases and registration offsets follow the scale; the base rectangle is the same at
// every resolution.
TEST(SpriteSheets, DescriptionsFollowTheArtAtEveryResolution) {
  for (const char* sheet : Sheets) {
    const JsonValue src = SheetSource(sheet);
    std::vector<std::unique_ptr<SpriteSheet>> built;
    for (const Res& r : Resolutions) {
      built.push_back(OpenBuilt(std::string(sheet) + r.suffix));
      ASSERT_TRUE(built.back());
    }
    for (size_t ri = 0; ri < built.size(); ++ri) {
      const SpriteSheet* s = built[ri].get();
      const double scale = Resolutions[ri].scale;
      SCOPED_TRACE(s->Name());
      const JsonValue& sets = src["sets"];
      ASSERT_EQ(s->Sets().size(), sets.Size());
      // A copy has the frames it names ("Set", all of them; "Set-N", one) and their canvas.
      auto source = [&](const std::string& name) -> const JsonValue* {
        for (const JsonValue& set : sets.Elements())
          if (set["name"].AsString() == name) return &set;
        return nullptr;
      };
      for (size_t i = 0; i < sets.Size(); ++i) {
        const JsonValue* copied = nullptr;
        int frames = 0;
        for (const JsonValue& item : sets[i]["copyOf"].Elements()) {
          const JsonValue* whole = source(item.AsString());
          frames += whole ? static_cast<int>((*whole)["frames"].AsNumber()) : 1;
          if (!copied) copied = whole ? whole : source(item.AsString().substr(0, item.AsString().rfind('-')));
        }
        const JsonValue& want = copied ? *copied : sets[i];
        const SpriteSet& got = s->Sets()[i];
        SCOPED_TRACE(got.name);
        EXPECT_EQ(got.name, sets[i]["name"].AsString());
        EXPECT_EQ(got.frameCount, copied ? frames : static_cast<int>(want["frames"].AsNumber()));
        EXPECT_EQ(got.detail, sets[i].Has("detail") ? sets[i]["detail"].AsNumber() : 1);
        for (int n = 1; n <= got.frameCount; ++n)
          EXPECT_EQ(s->FrameOf(got, n).name, got.name + "-" + std::to_string(n));
        const SpriteSet& base = built[0]->Sets()[i];
        EXPECT_DOUBLE_EQ(got.unscaledSpriteRect.x, base.unscaledSpriteRect.x);
        EXPECT_DOUBLE_EQ(got.unscaledSpriteRect.y, base.unscaledSpriteRect.y);
        EXPECT_DOUBLE_EQ(got.unscaledSpriteRect.w, base.unscaledSpriteRect.w);
        EXPECT_DOUBLE_EQ(got.unscaledSpriteRect.h, base.unscaledSpriteRect.h);
        if (want.Has("canvas")) {
          const double cw = want["canvas"][0].AsNumber(), ch = want["canvas"][1].AsNumber();
          // (drawn finer, a canvas is whole pixels of the finer detail)
          EXPECT_NEAR(got.sourceW, got.detail == 1 ? std::round(cw * scale) : cw * scale, got.detail == 1 ? 0 : 0.5);
          EXPECT_NEAR(got.sourceH, got.detail == 1 ? std::round(ch * scale) : ch * scale, got.detail == 1 ? 0 : 0.5);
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
  }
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
  props.insert(props.end(), {{"_LandingShadow", 1}, {"_BlastFlash", 1}, {"_BlastRing", 1}, {"_BlastPuff", 6}, {"_Scorch", 1}});
  for (int n = 1; n <= 18; ++n) props.push_back({"_Prop" + std::to_string(n) + "Large", 1});
  SetList solids;
  for (const char* font : {"_TahomaBold18Red", "_TahomaBold18Blue", "_TahomaBold14Outline", "_TahomaBold14Dark",
                           "_TahomaBold14", "_TahomaBold12Dark", "_TahomaBold24GoldOutline", "_TahomaBold10Dark"})
    solids.push_back({font, 88});
  solids.insert(solids.end(), {{"_Solids", 54}, {"_Lock", 1}, {"_FlameAnim", 18}, {"_Flame", 10}, {"_CarDamage", 19}, {"_MenuCar", 6}, {"_NewBest", 1}, {"_CarDebris", 24}, {"_BestSpark", 1}, {"_BuyBadge", 1}, {"_BuyTick", 1}, {"_UnlockTile", 1}});
  const std::pair<const char*, SetList> expected[] = {
      {"alphas", {{"Bridge1", 1}, {"Bridge2", 1}, {"Bridge3", 1}}},
      {"buttons",
       {{"_OkayButton", 2}, {"_DropButton", 1}, {"_BuyButton", 2}, {"_LeftButton", 2}, {"_RightButton", 2},
        {"GoBack", 2}, {"StartLevel", 2}, {"_GetFreeButton", 2}, {"_AudioButton", 2}, {"_AudioButtonDisabled", 2}}},
      {"hands", {{"Hand1", 1}, {"Hand2", 1}}},
      {"narrative",
       {{"_BossParts", 2}, {"_ZibbParts", 3}, {"_BossFaces", 4}, {"_ZibbFaces", 4}, {"SpeechBubble1", 1},
        {"SpeechBubble2", 1}, {"TapToContinue", 1}, {"_ZibbHead", 1}, {"_ZibbCap", 1}, {"_ZibbSweat", 1},
        {"_ZibbBody", 3}, {"_ZibbPortrait", 2}, {"_ZibbPortraitFaces", 4}, {"_ZibbHands", 1}}},
      {"props", props},
      {"select", {{"_MiniLevel", 5}, {"_LevelText", 6}, {"_LeftButton", 1}, {"_RightButton", 1}, {"_PropBase", 1}}},
      {"solids", solids},
      {"text",
       {{"_Text", 14}, {"_PausePanel", 1}, {"_NoticePlate", 1}, {"_Sunburst", 1}, {"_LevelBadge", 1}, {"_Glint", 1},
        {"_Ribbon", 1}, {"_SpinCoin", 6}, {"_CoinSwell", 1}, {"_GiftCard", 1}, {"_WoodPlate", 1}, {"_SaveBadge", 1}, {"_PauseZibb", 1}}},
  };
  for (const auto& [sheet, sets] : expected) {
    for (const Res& r : Resolutions) {
      const auto built = OpenBuilt(std::string(sheet) + r.suffix);
      ASSERT_TRUE(built);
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
    once.Advance(FrameSeconds);
    fire.Advance(FrameSeconds);
  }
  EXPECT_TRUE(once.IsPlaying());
  EXPECT_NEAR(once.Frame(), 41, 1);
  for (int i = 0; i < 60; ++i) {
    once.Advance(FrameSeconds);
    fire.Advance(FrameSeconds);
  }
  EXPECT_FALSE(once.IsPlaying());
  EXPECT_EQ(once.Frame(), cars->frameCount);
  EXPECT_TRUE(fire.IsPlaying());
  EXPECT_GE(fire.Frame(), 1);
  EXPECT_LE(fire.Frame(), flame->frameCount);
}

TEST(SpriteSheets, FactoriesMakeTheAskedSetAndFrame) {
  FactoryGame fg;
  ASSERT_TRUE(fg.open);
  Game& g = fg.g;
  const SpriteSheet& solids = *Assets(g).sprites.sf_solids;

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
    const SpriteSheets& f = Assets(g).sprites;
    const std::pair<const SpriteSheet*, const char*> opened[] = {
        {f.sf_solids.get(), "solids"}, {f.sf_alphas.get(), "alphas"},   {f.sf_text.get(), "text"},
        {f.sf_select.get(), "select"}, {f.sf_props.get(), "props"},     {f.sf_buttons.get(), "buttons"},
        {f.sf_narrative.get(), "narrative"}};
    for (const auto& [sheet, stem] : opened) EXPECT_EQ(sheet->Name(), std::string(stem) + c.suffix);
  }
}

// A sequence started in a frame, by a tick or by the touches before it, is drawn at its first
// frame in that frame and moves on two frames (60 a second) in each frame after; what a tick
// reports is what that frame draws.
TEST(SpriteSheets, ASequenceShowsItsFirstFrameInTheFrameItStarts) {
  FactoryGame fg;
  ASSERT_TRUE(fg.open);
  Game& g = fg.g;
  struct Case {
    const char* set;
    bool prop;             // from the props sheet, else from solids
    std::vector<int> shown;  // in the frame of the start and the frames after it
  };
  const Case cases[] = {
      {"_Prop1Effect", true, {1, 3, 5, 7, 9, 9, 9, 9, 9, 9, 9}},          // rock impact, played once
      {"_FlameAnim", false, {1, 3, 5, 7, 9, 11, 13, 15, 17, 1, 3}},        // road fire, repeats
      {"_Lock", false, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},                 // a single frame
  };
  struct Starter : Actor {
    Game& g;
    const Case& c;
    bool startInTick = true;  // else the test starts it as a touch would
    Sprite* sprite = nullptr;
    std::vector<int> reported;  // by this actor's ticks once the sequence has started
    Starter(Game& game, const Case& cs) : g(game), c(cs) {}
    void Start() {
      sprite = c.prop ? CreateProp(g, c.set) : CreateSolid(g, 1, c.set);
      g.layerCars->Insert(sprite);
      sprite->SetFrame(sprite->FrameCount());  // whatever it showed before, the start shows frame 1
      sprite->Play();
    }
    void Tick() override {
      if (sprite) {
        reported.push_back(sprite->Frame());
      } else if (startInTick) {
        Start();
      }
    }
  };
  for (const Case& c : cases) {
    for (bool inTick : {true, false}) {
      SCOPED_TRACE(std::string(c.set) + (inTick ? ", started in a tick" : ", started by a touch"));
      Starter* s = NewActor<Starter>(g, g, c);
      s->startInTick = inTick;
      std::vector<int> shown;
      for (size_t i = 0; i < c.shown.size(); ++i) {
        // The frame as the main loop runs it: a touch may start the sequence before the ticks.
        fg.t.platform->RunFrame([&] { Frame(g); }, nullptr, [&] { if (!inTick && i == 0) s->Start(); });
        shown.push_back(s->sprite->Frame());
      }
      EXPECT_EQ(shown, c.shown);
      // A touch's start comes before the ticks of its frame, a tick's start after its own.
      if (inTick) shown.erase(shown.begin());
      EXPECT_EQ(s->reported, shown);
      KillActor(g, s);
      s->sprite->RemoveSelf();
      fg.t.RunFrames(1);
    }
  }
}

// Two sprites of one set share the sheet but nothing else.
TEST(SpriteSheets, SpritesOfOneSetAreIndependent) {
  FactoryGame fg;
  ASSERT_TRUE(fg.open);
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
      const int i = 'i' - 'a' + 27, W = 'W' - 'A' + 1, m = 'm' - 'a' + 27, zero = 53, period = 79,
                comma = 80, apostrophe = 69;
      EXPECT_LT(width(i), width(W));
      EXPECT_LT(width(i), width(m));
      EXPECT_LT(width(apostrophe), width(zero));
      // A space is a share of the glyph before it: the marks that end words, and the narrowest
      // letters, are wide enough that the space after them reads as a gap.
      for (int mark : {period, comma}) EXPECT_GE(width(mark), width(i));
      EXPECT_GE(width(i), width(m) * 0.4);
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
      {"frame name with a line break, on a missing page",
       R"({"pages":["text.png"],"frames":[{"name":"A\n1","page":3,"textureRect":[0,0,1,1],)"
       R"("spriteSourceSize":[1,1],"spriteColorRect":[0,0]}],"sets":[]})",
       "", "text.json"},
      {"page name with a line break", R"({"pages":["text\n.png"],"frames":[],"sets":[]})", "", "text.json"},
      {"page name cut short by a NUL", WithPage(OneSetDescription(1, 1), R"(text.png\u0000x)"), "", "text.json"},
      {"page that is no PNG", good, "not a picture", "text.png"},
      {"page that is missing", good, "-", "text.png"},
      {"description nested 50,000 deep", R"({"pages":["text.png"],"frames":)" + std::string(50000, '[') +
                                             std::string(50000, ']') + R"(,"sets":[]})",
       "", "text.json"},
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

  // Something other than a file of a sane size in the description's place: refused at once, never
  // waited on or read without end.
  const fs::path json = dir.path / "text.json";
  const std::function<void()> places[] = {
      [&] { ASSERT_EQ(::mkfifo(json.c_str(), 0644), 0); },
      [&] { fs::create_directory(json); },
      [&] { fs::create_symlink("/dev/zero", json); },
      [&] {
        std::ofstream(json) << good;
        fs::resize_file(json, SpriteSheet::MaxDescriptionBytes + 1);
      },
  };
  for (const auto& place : places) {
    fs::remove_all(json);
    place();
    std::string error;
    EXPECT_FALSE(SpriteSheet::Open(dir.path.string(), "text", error));
    EXPECT_NE(error.find(json.string()), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }

  // The factories over a data folder whose solids description is damaged.
  FactoryGame fg;
  ASSERT_TRUE(fg.open);
  TempDir data;
  CopyData(data, {".json", ".png"});
  const std::string solids = (data.path / ("solids" + fg.g.profile.hdStr + ".json")).string();
  std::ofstream(solids, std::ios::binary | std::ios::trunc) << "{ \"pages\": [";
  Assets(fg.g).sprites = SpriteSheets{};
  fg.g.dataDir = data.path.string();
  std::string error;
  EXPECT_FALSE(OpenSpriteFactories(fg.g, error));
  EXPECT_NE(error.find(solids), std::string::npos) << error;
  EXPECT_FALSE(Assets(fg.g).sprites.IsOpen());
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
  const fs::path lanesFile = fs::path(ZIBB_DATA_DIR) / "lanes.json";
  ASSERT_TRUE(JsonValue::Parse(ReadFile(lanesFile), lanes, why)) << lanesFile.string() << ": " << why;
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
