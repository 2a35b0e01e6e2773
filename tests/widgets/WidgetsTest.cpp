// The three widgets every screen is built of: a button's press, release and cancelling, the
// bitmap-font text's layout, and the coin counter.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "assets/AssetsState.h"
#include "assets/Sound.h"
#include "assets/SpriteFactory.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/RecordingMixer.h"
#include "platform/Sprite.h"
#include "platform/SpriteSheet.h"
#include "platform/TouchDelivery.h"
#include "progression/ProgressionState.h"
#include "tests/support/TestGame.h"
#include "widgets/Button.h"
#include "widgets/CoinAmount.h"
#include "widgets/UICharText.h"

namespace {

class WidgetsTest : public ::testing::Test {
 protected:
  RecordingMixer* mixer = nullptr;
  TestGame t{TestDevice(), 7, Recorder(mixer), GameAssembly{.art = true, .sounds = true}};
  Game& g = t.g();

  void SetUp() override {
    // Effects play once the music holds its channel, as in play.
    PlayTrack1(g);
    PlayTrack2(g);
    mixer->ClearPlays();
  }

  /// Delivers a touch as the main loop does: to the objects under it, else to the global
  /// listener. True when an object consumed it.
  bool Deliver(TouchPhase phase, double x, double y) {
    const auto heard = g.touches.Deliver(phase, x, y, 0, [this](const TouchEvent& ev) { TouchSomethingElse(g, ev); });
    return heard == TouchDelivery::Outcome::Consumed;
  }

  std::vector<std::string> SoundsPlayed() const {
    std::vector<std::string> files;
    for (const RecordedPlay& p : mixer->Plays()) files.push_back(p.file);
    return files;
  }

  /// The content point at the middle of what a display object shows.
  static void Middle(const DisplayObject& o, double& x, double& y) {
    const Rect b = o.ContentBounds();
    o.WorldTransform().Apply(b.x + b.w / 2, b.y + b.h / 2, x, y);
  }

  /// The glyph sprites of a text's front or back group, in drawing order.
  static std::vector<Sprite*> Glyphs(const Group* group) {
    std::vector<Sprite*> out;
    for (int i = 1; i <= group->NumChildren(); ++i) out.push_back(dynamic_cast<Sprite*>(group->Child(i)));
    return out;
  }

  /// The width of a glyph as the font shows it, from the sheet's frame.
  double GlyphWidth(const std::string& font, char c) const {
    const SpriteSheet& sheet = *Assets(g).sprites.sf_solids;
    return sheet.FrameOf(*sheet.FindSet(font), GlyphFrameOf(static_cast<unsigned char>(c))).textureRect.w;
  }
};

// ---- Button ----

struct TouchStep {
  TouchPhase phase;
  bool onButton;
};

struct ButtonCase {
  const char* name;
  std::vector<TouchStep> steps;
  bool hidden = false;        // the button's own group
  bool parentHidden = false;  // a group that holds the button
  bool disabled = false;
  int calls = 0;              // how often the callback runs
  int frameAfter = 1;         // the look at the end
  std::vector<std::string> sounds;
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class ButtonTouches : public WidgetsTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonTouches, RunsTheCallbackOnlyForAPressReleasedOnIt) {
  const ButtonCase& c = GetParam();
  int calls = 0;
  Actor* seen = nullptr;
  Actor data;
  Group* holder = g.display.NewGroup(g.layerUI);
  Button* b = NewButton(
      g, "_OkayButton",
      [&](Actor* arg) {
        ++calls;
        seen = arg;
      },
      &data);
  holder->Insert(b->group);
  b->group->x = 240;
  b->group->y = 160;
  double bx, by;
  Middle(*b->base, bx, by);
  const double awayX = 5, awayY = 5;
  ASSERT_FALSE(b->group->HitTest(awayX, awayY, holder->WorldTransform()));

  b->group->isVisible = !c.hidden;
  holder->isVisible = !c.parentHidden;
  if (c.disabled) b->Enable(false);
  mixer->ClearPlays();

  for (const TouchStep& s : c.steps) {
    const bool consumed = Deliver(s.phase, s.onButton ? bx : awayX, s.onButton ? by : awayY);
    // A shown button takes every touch on it, enabled or not; a hidden one none.
    EXPECT_EQ(consumed, s.onButton && !c.hidden && !c.parentHidden) << c.name;
  }
  EXPECT_EQ(calls, c.calls) << c.name;
  if (c.calls > 0) {
    EXPECT_EQ(seen, &data) << c.name;
  }
  EXPECT_EQ(b->base->Frame(), c.frameAfter) << c.name;
  EXPECT_FALSE(b->beingPressed) << c.name;
  EXPECT_EQ(SoundsPlayed(), c.sounds) << c.name;
}

constexpr auto Began = TouchPhase::Began;
constexpr auto Moved = TouchPhase::Moved;
constexpr auto Ended = TouchPhase::Ended;

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonTouches,
    ::testing::Values(
        ButtonCase{"pressed and released on it", {{Began, true}, {Ended, true}}, false, false, false, 1, 1,
                   {"clickdown.mp3", "clickup.mp3"}},
        ButtonCase{"released away from it", {{Began, true}, {Ended, false}}, false, false, false, 0, 1,
                   {"clickdown.mp3"}},
        ButtonCase{"moved off and released back on it",
                   {{Began, true}, {Moved, false}, {Moved, true}, {Ended, true}}, false, false, false, 0, 1,
                   {"clickdown.mp3"}},
        ButtonCase{"started away and ended on it", {{Began, false}, {Moved, true}, {Ended, true}}, false, false,
                   false, 0, 1, {}},
        ButtonCase{"hidden", {{Began, true}, {Ended, true}}, true, false, false, 0, 1, {}},
        ButtonCase{"in a hidden group", {{Began, true}, {Ended, true}}, false, true, false, 0, 1, {}},
        // The disabled look is frame 3; a set of two frames shows its last one.
        ButtonCase{"disabled", {{Began, true}, {Ended, true}}, false, false, true, 0, 2, {}}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return n;
    });

TEST_F(WidgetsTest, APressShowsThePressedLookUntilItIsCancelledElsewhere) {
  Button* b = NewButton(g, "_GetFreeButton");
  b->group->x = 100;
  b->group->y = 100;
  double bx, by;
  Middle(*b->base, bx, by);
  Deliver(Began, bx, by);
  EXPECT_TRUE(b->beingPressed);
  EXPECT_EQ(b->base->Frame(), 2);
  // A second finger anywhere else reaches the global listener: the press is over.
  Deliver(Began, 2, 2);
  EXPECT_FALSE(b->beingPressed);
  EXPECT_EQ(b->base->Frame(), 1);
}

TEST_F(WidgetsTest, ToggledOffAButtonTakesNoPress) {
  int calls = 0;
  Button* b = NewButton(g, "_AudioButton", [&](Actor*) { ++calls; });
  b->Toggle(false);
  EXPECT_EQ(b->base->Frame(), 2);
  double bx, by;
  Middle(*b->base, bx, by);
  Deliver(Began, bx, by);
  Deliver(Ended, bx, by);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(b->base->Frame(), 2);
}

TEST_F(WidgetsTest, ACallbackMayRetireItsButton) {
  Button* b = nullptr;
  b = NewButton(g, "_OkayButton", [&](Actor*) { KillActor(g, b); });
  double bx, by;
  Middle(*b->base, bx, by);
  Deliver(Began, bx, by);
  Deliver(Ended, bx, by);
  EXPECT_TRUE(b->killed);
  const Group* group = b->group;
  EXPECT_GT(g.display.Stage().IndexOf(group), 0);
  t.RunFrames(1);
  EXPECT_EQ(g.display.Stage().IndexOf(group), 0);  // its Kill took the group off the display
}

// ---- UICharText ----

TEST_F(WidgetsTest, CountdownTextPlacesTheTokenSignAndSpacesByTheAdvanceBeforeThem) {
  auto text = NewUICharText(g, 0, 0, "_TahomaBold14", 0.84);
  text->SetBack("_TahomaBold14Outline");
  ASSERT_TRUE(text->SetText("FREE ; in 5 secs"));
  const double hdmod = g.profile.hdmod;
  const double spacing = 0.84 + HdTextSpacingBonus;  // this device is high-resolution
  EXPECT_DOUBLE_EQ(text->spacing, spacing);

  const std::vector<Sprite*> front = Glyphs(text->frontGroup);
  const std::string drawn = "FREE;in5secs";
  ASSERT_EQ(front.size(), drawn.size());
  const double signW = CreateSolid(g, TokenSignFrame)->Width();

  double pen = 0;
  auto advance = [&](char c) { return GlyphWidth("_TahomaBold14", c) * spacing; };
  for (size_t i = 0; i < drawn.size(); ++i) {
    const char c = drawn[i];
    SCOPED_TRACE(std::string("glyph ") + c);
    if (c == ';') {
      EXPECT_EQ(front[i]->SetName(), "_Solids");
      EXPECT_EQ(front[i]->Frame(), TokenSignFrame);
      EXPECT_DOUBLE_EQ(front[i]->x, pen + 13 * hdmod);
      EXPECT_DOUBLE_EQ(front[i]->y, 11 * hdmod);
      pen += signW * spacing * 0.8;
      pen += 0.6 * signW * spacing * 0.8;  // the space after the sign
      continue;
    }
    EXPECT_EQ(front[i]->SetName(), "_TahomaBold14");
    EXPECT_EQ(front[i]->Frame(), GlyphFrameOf(static_cast<unsigned char>(c)));
    EXPECT_DOUBLE_EQ(front[i]->x, std::floor(pen));
    EXPECT_DOUBLE_EQ(front[i]->y, 0);
    pen += advance(c);
    // The spaces of the text follow the second E, the n and the 5.
    if (i == 3 || i == 6 || i == 7) pen += 0.6 * advance(c);
  }

  // The outline lies beneath, glyph for glyph; the token sign has none.
  const std::vector<Sprite*> back = Glyphs(text->backGroup);
  ASSERT_EQ(back.size(), drawn.size() - 1);
  EXPECT_EQ(text->group->Child(1), text->backGroup);
  EXPECT_EQ(back[0]->SetName(), "_TahomaBold14Outline");
  EXPECT_DOUBLE_EQ(back[5]->x, front[6]->x);  // the n
}

TEST_F(WidgetsTest, LineBreaksStartTheNextLineAtTheLeftOneAndAHalfLinesLower) {
  const SpriteSheet& sheet = *Assets(g).sprites.sf_solids;
  const double lineHeight = sheet.FrameOf(*sheet.FindSet("_TahomaBold14Dark"), 1).textureRect.h;
  for (const char* breakChar : {"\n", "*"}) {
    auto text = NewUICharText(g, 30, 40, "_TahomaBold14Dark", 0.83);
    text->SetText(std::string("Very Cheap!") + breakChar + "(Must land on a car)");
    const std::vector<Sprite*> glyphs = Glyphs(text->frontGroup);
    const size_t firstLine = std::string("VeryCheap!").size();
    ASSERT_GT(glyphs.size(), firstLine);
    const Sprite* paren = glyphs[firstLine];
    EXPECT_EQ(paren->Frame(), GlyphFrameOf('('));
    EXPECT_DOUBLE_EQ(paren->x, 0) << breakChar;
    EXPECT_DOUBLE_EQ(paren->y, std::floor(1.15 * lineHeight)) << breakChar;
    EXPECT_DOUBLE_EQ(text->group->x, 30);
    EXPECT_DOUBLE_EQ(text->group->y, 40);
  }
}

TEST_F(WidgetsTest, ALeadingSpaceHasNoWidth) {
  auto text = NewUICharText(g, 0, 0, "_TahomaBold12Dark", 0.85);
  text->SetText(" Paint");
  const std::vector<Sprite*> glyphs = Glyphs(text->frontGroup);
  ASSERT_EQ(glyphs.size(), 5u);
  EXPECT_DOUBLE_EQ(glyphs[0]->x, 0);
}

TEST_F(WidgetsTest, ACentredTextIsCentredAsABlock) {
  auto text = NewUICharText(g, 0, 12, "_TahomaBold14Dark", 0.8);
  text->SetText("Hi\nWonderful day", true);
  const double w = text->group->Width();
  ASSERT_GT(w, 0);
  EXPECT_DOUBLE_EQ(text->group->x, -w / 2);
  EXPECT_DOUBLE_EQ(text->group->y, 12);
  // Both lines start at the block's left edge: the short line is not centred on its own.
  const std::vector<Sprite*> glyphs = Glyphs(text->frontGroup);
  EXPECT_DOUBLE_EQ(glyphs[0]->x, 0);
  EXPECT_DOUBLE_EQ(glyphs[2]->x, 0);
  // Anchored elsewhere, the block keeps its width and moves with the anchor.
  auto moved = NewUICharText(g, 200, 0, "_TahomaBold14Dark", 0.8);
  moved->SetText("Hi\nWonderful day", true);
  EXPECT_DOUBLE_EQ(moved->group->x, 200 - w / 2);
}

TEST_F(WidgetsTest, TheSameTextIsNotRedrawnButANewFontAlwaysIs) {
  auto text = NewUICharText(g, 0, 0, "_TahomaBold18Blue", 0.85);
  EXPECT_EQ(text->frontGroup, nullptr);
  EXPECT_TRUE(text->SetText(""));  // the first text, even an empty one, draws
  EXPECT_EQ(text->frontGroup->NumChildren(), 0);
  EXPECT_FALSE(text->SetText(""));
  EXPECT_TRUE(text->SetText("120"));
  Group* glyphs = text->frontGroup;
  EXPECT_FALSE(text->SetText("120"));
  EXPECT_FALSE(text->SetText("120", true));  // the flag alone changes nothing
  EXPECT_EQ(text->frontGroup, glyphs);
  EXPECT_TRUE(glyphs->IsLive());

  text->SetFont("_TahomaBold18Blue");  // the same name: drawn again all the same
  EXPECT_NE(text->frontGroup, glyphs);
  text->SetFont("_TahomaBold18Red");
  EXPECT_EQ(Glyphs(text->frontGroup)[0]->SetName(), "_TahomaBold18Red");
  EXPECT_EQ(*text->text, "120");
}

TEST_F(WidgetsTest, WidthsComeFromEachGlyphNotItsCanvas) {
  auto narrow = NewUICharText(g, 0, 0, "_TahomaBold14", 0.8);
  auto wide = NewUICharText(g, 0, 0, "_TahomaBold14", 0.8);
  narrow->SetText("iiii");
  wide->SetText("WWWW");
  EXPECT_LT(narrow->group->Width(), wide->group->Width());
}

TEST(UICharTextSpacing, TheHighResolutionBonusIsAddedOnlyOnHighResolutionDevices) {
  for (const auto& [device, spacing] : {std::pair{TestDevice("iPhone", 480, 320), 0.8},
                                        std::pair{TestDevice(), 0.85}, std::pair{TestDevice("iPad", 2048, 1536), 0.85}}) {
    TestGame t(device);
    std::string error;
    ASSERT_TRUE(OpenSpriteFactories(t.g(), error)) << error;
    EXPECT_DOUBLE_EQ(NewUICharText(t.g(), 0, 0, "_TahomaBold14", 0.8)->spacing, spacing) << device.screenW;
    EXPECT_DOUBLE_EQ(NewUICharText(t.g(), 0, 0, "_TahomaBold14")->spacing, spacing + 0.1) << device.screenW;
  }
}

TEST(UICharTextGlyphs, EveryByteOfTheTableHasItsFrame) {
  struct Row {
    char c;
    int frame;
  };
  for (const Row& r : {Row{'A', 1}, Row{'Z', 26}, Row{'a', 27}, Row{'z', 52}, Row{'0', 53}, Row{'1', 54},
                       Row{'9', 62}, Row{'!', 63}, Row{'@', 64}, Row{'#', 65}, Row{'$', 66}, Row{'%', 67},
                       Row{'(', 71}, Row{')', 72}, Row{'<', 73}, Row{'>', 74}, Row{'?', 75}, Row{'"', 76},
                       Row{'/', 77}, Row{'~', 78}, Row{'.', 79}, Row{',', 80}, Row{':', 81}, Row{'+', 83},
                       Row{'-', 84}, Row{'=', 85}, Row{' ', 0}, Row{';', 0}, Row{'*', 0}, Row{'&', 0},
                       Row{'\'', 0}}) {
    EXPECT_EQ(GlyphFrameOf(static_cast<unsigned char>(r.c)), r.frame) << r.c;
  }
  EXPECT_EQ(GlyphFrameOf(200), 0);
}

// ---- CoinAmount ----

TEST_F(WidgetsTest, TheCoinCounterShowsTheBalanceAtTheTopLeft) {
  Progression(g).saveData.coins = 2000;
  CoinAmount* c = NewCoinAmount(g);
  EXPECT_EQ(*c->text->text, "0");
  EXPECT_EQ(c->group->parent(), g.layerUI);
  const double hdmod = g.profile.hdmod;
  EXPECT_DOUBLE_EQ(c->group->x, g.profile.screen.x0 + 1 * hdmod);
  EXPECT_DOUBLE_EQ(c->group->y, g.profile.screen.y0 + 16 * hdmod);
  EXPECT_DOUBLE_EQ(c->text->group->x, 26 * hdmod);
  EXPECT_DOUBLE_EQ(c->text->group->y, -12 * hdmod);
  EXPECT_EQ(c->coin->Frame(), 34);

  t.RunFrames(1);
  EXPECT_EQ(*c->text->text, "2000");
  Group* glyphs = c->text->frontGroup;
  t.RunFrames(3);
  EXPECT_EQ(c->text->frontGroup, glyphs);  // unchanged balance, untouched glyphs
  // A higher balance rolls up over a few frames, ever closer and never past it; a lower one
  // shows at once.
  Progression(g).saveData.coins = 1234567;
  int64_t before = c->shown;
  for (int frame = 1; frame <= 60 && c->shown < 1234567; ++frame) {
    t.RunFrames(1);
    EXPECT_GT(c->shown, before) << "frame " << frame;
    EXPECT_LE(c->shown, 1234567);
    before = c->shown;
  }
  EXPECT_EQ(*c->text->text, "1234567");
  EXPECT_NE(before, 2000);
  Progression(g).saveData.coins = 500;
  t.RunFrames(1);
  EXPECT_EQ(*c->text->text, "500");
  // A coin taken in swells the counter's coin for a moment.
  EXPECT_FALSE(c->swell->isVisible);
  c->Swell();
  t.RunFrames(1);
  EXPECT_TRUE(c->swell->isVisible);
  t.RunFrames(CoinSwellFrames);
  EXPECT_FALSE(c->swell->isVisible);
}

}  // namespace
