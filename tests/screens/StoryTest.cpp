// The story: the schedule of the thirteen dialogs, their lines in their bubbles, the boss, the
// bridge with Zibb on it, and the characters' keyframes.
#include <algorithm>
#include <cmath>
#include <fstream>

#include "objects/InstallObjects.h"
#include "progression/ProgressionState.h"
#include "progression/SaveFile.h"
#include "screens/Boss.h"
#include "screens/Bridge.h"
#include "screens/Dialog.h"
#include "screens/Keyframes.h"
#include "screens/ScreensState.h"
#include "screens/ScreensTuning.h"
#include "screens/Progress.h"
#include "screens/Zibb.h"
#include "screens/ZibbPortrait.h"
#include "tests/screens/ScreensFixture.h"
#include "widgets/UICharText.h"

namespace {

// Walks the actors in list order and returns the first dialog not marked killed, or null. A killed
// dialog still in the list counts as closed, so callers can test for null right after the tap that
// closes it. The game keeps ownership of the result.
const Dialog* OpenDialog(const Game& g) {
  for (const auto& a : g.actors) {
    if (const auto* d = dynamic_cast<const Dialog*>(a.get()); d && !d->killed) return d;
  }
  return nullptr;
}

struct DueCase {
  int currDialog, charlevel;
  double exp;
  bool due;
};

TEST(DialogSchedule, ADialogIsDueAtItsLevelAndTheSecondAlsoAfterAnyExperience) {
  const DueCase cases[] = {
      {1, 1, 0, true},   {2, 1, 0, false},   {2, 1, 0.7, true},  {2, 2, 0, true},   {3, 1, 5, false},
      {3, 2, 0, true},   {4, 2, 0, false},   {4, 3, 0, true},    {5, 4, 300, false}, {5, 5, 0, true},
      {7, 8, 0, false},  {7, 9, 0, true},    {13, 19, 0, false}, {13, 20, 0, true},  {14, 20, 9000, false},
  };
  ScreensGame s;
  for (const DueCase& c : cases) {
    Progression(s.g).saveData.currDialog = c.currDialog;
    Progression(s.g).saveData.charlevel = c.charlevel;
    Progression(s.g).saveData.exp = c.exp;
    EXPECT_EQ(DialogDue(s.g), c.due) << "dialog " << c.currDialog << " at level " << c.charlevel << " exp " << c.exp;
  }
}

/// Reads the dialog through to its end by tapping its bubble; the shop opens.
void ReadThrough(ScreensGame& s) {
  // The dialog is looked up afresh on each pass because the tap on its last line closes it.
  while (const Dialog* d = OpenDialog(s.g)) {
    // The speaker can change from line to line, so the tap must go to whichever bubble is showing
    // now. The 20 is in base units and grows with the screen: 40 where hdmod is 2.
    const Sprite* bubble = d->bubble1->isVisible ? d->bubble1 : d->bubble2;
    s.Tap(bubble->x, bubble->y + 20 * s.g.profile.hdmod);
    s.t.RunFrames(1);
  }
}

TEST(DialogSchedule, OneDialogPerRoundStartInOrderSavedAsSoonAsItOpens) {
  ScreensGame s;
  Game& g = s.g;
  s.PastSplash();
  LoadLevel(g, 1);  // a new game's first area start
  const Dialog* d = OpenDialog(g);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->number, 1);
  EXPECT_EQ(Screens(g).shop.Get(g), nullptr);
  EXPECT_EQ(Progression(g).saveData.currDialog, 2);
  std::ifstream saved(s.t.saves.path / "slot41.dat");
  std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\"currDialog\":2"), std::string::npos) << text;
  ReadThrough(s);
  EXPECT_NE(Screens(g).shop.Get(g), nullptr);

  // No experience yet: the next round start opens the shop.
  ResetLevel(g);
  EXPECT_EQ(OpenDialog(g), nullptr);
  // At level 2 dialogs 2 and 3 come at two consecutive round starts.
  Progression(g).saveData.charlevel = 2;
  for (int n : {2, 3}) {
    s.t.RunFrames(1);
    ResetLevel(g);
    s.t.RunFrames(1);
    ASSERT_NE(OpenDialog(g), nullptr) << n;
    EXPECT_EQ(OpenDialog(g)->number, n);
    ReadThrough(s);
  }
  // After the last dialog none opens, whatever the level.
  Progression(g).saveData.charlevel = 20;
  Progression(g).saveData.currDialog = 13;
  s.t.RunFrames(1);
  ResetLevel(g);
  ASSERT_NE(OpenDialog(g), nullptr);
  ReadThrough(s);
  ResetLevel(g);
  s.t.RunFrames(1);
  EXPECT_EQ(OpenDialog(g), nullptr);
  EXPECT_EQ(Progression(g).saveData.currDialog, 14);
}

// Checks the script table first, without a game, then opens each dialog on each device and
// measures every line as it is really laid out.
TEST(Dialog, EveryDialogFollowsItsOutlineAndEveryLineFitsItsBubbleOnEveryScreen) {
  // (boss lines, Zibb lines) of dialogs 1 to 13.
  const std::pair<int, int> outline[] = {{9, 2}, {2, 1}, {3, 1}, {3, 1}, {5, 2}, {4, 1}, {5, 2},
                                         {3, 1}, {5, 2}, {4, 1}, {3, 1}, {5, 2}, {4, 1}};
  int worded = 0;
  for (size_t n = 0; n < DialogText.size(); ++n) {
    const DialogScript& d = DialogText[n];
    int boss = 0, zibb = 0;
    for (const DialogLine& l : d) {
      (l.speaker == Boss_speaker ? boss : zibb)++;
      EXPECT_LE(Dialog::TextLines(l.text), 3) << l.text;
      for (char ch : l.text) {
        // Every byte draws a glyph, or is a space or a line break.
        EXPECT_TRUE(ch == ' ' || ch == '\n' || GlyphFrameOf(static_cast<unsigned char>(ch)) > 0)
            << "'" << ch << "' in " << l.text;
      }
      // The outline gives Zibb 18 lines, one per dialog and a second in five of them. With a
      // single worded line, the other 17 are dots.
      if (l.speaker == Zibb_speaker && l.text != ". . . . .") ++worded;
    }
    EXPECT_EQ(boss, outline[n].first) << "dialog " << n + 1;
    EXPECT_EQ(zibb, outline[n].second) << "dialog " << n + 1;
    EXPECT_EQ(d.front().speaker, Boss_speaker);
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test.
    EXPECT_EQ(d.front().text.rfind("Zibb!", 0), 0u) << d.front().text;
    EXPECT_EQ(d.back().speaker, Zibb_speaker);
    EXPECT_EQ(d.back().text, ". . . . .");
  }
  EXPECT_EQ(worded, 1);  // Zibb's one hesitation in the first dialog

  const DeviceInfo devices[] = {TestDevice("Generic", 480, 320), TestDevice("iPhone", 960, 640),
                                TestDevice("iPhone", 1136, 640), TestDevice("iPad", 1024, 768),
                                TestDevice("iPad", 2048, 1536)};
  for (const DeviceInfo& dev : devices) {
    ScreensGame s(dev);
    Game& g = s.g;
    s.PastSplash();
    const double margin = 10 * g.profile.hdmod;
    for (int n = 1; n <= NumDialogs; ++n) {
      // Made directly, past the schedule, so no level or experience has to be set up for it.
      Dialog* d = NewDialog(g, n);
      const Rect bubble = d->bubble1->ContentBounds();
      for (size_t i = 0; i < d->dialog->size(); ++i) {
        // A new dialog already shows its first line, so stepping begins with the second and stops
        // while the last is still up.
        if (i > 0) d->Next();
        const Rect text = d->text->group->ContentBounds();
        EXPECT_LE(text.w, bubble.w - 2 * margin) << dev.model << " " << dev.screenW << " dialog " << n << " line "
                                                 << i + 1;
        // Within the bubble's pixels top to bottom, above the tap caption.
        const double top = d->text->group->y + text.y, bottom = top + text.h;
        // A sprite's y places its reference point. Taking yReference away gives the local origin,
        // from which the bounds are measured.
        const double bubbleTop = d->bubble1->y - d->bubble1->yReference + bubble.y;
        EXPECT_GE(top, bubbleTop + margin / 2) << "dialog " << n << " line " << i + 1;
        EXPECT_LE(bottom, d->tapToContinue->y - d->tapToContinue->Height() / 2) << "dialog " << n << " line " << i + 1;
      }
      // The frame after the kill lets the dialog be collected before the next one is made.
      KillActor(g, d);
      s.t.RunFrames(1);
    }
  }
}

// Y grows downwards, so the higher text has the smaller y. Each extra text line lifts the block by
// 4 base units: 4 for two lines, 8 for three.
TEST(Dialog, ALineOfThreeTextLinesStandsEightUnitsHigherThanALineOfOne) {
  ScreensGame s(TestDevice("iPad", 1024, 768));
  Game& g = s.g;
  s.PastSplash();
  Dialog* d = NewDialog(g, 2);  // line 2 has two text lines, line 3 one
  d->Next();
  const double two = d->text->y;
  d->Next();
  const double one = d->text->y;
  Dialog* first = NewDialog(g, 1);  // its first line has three
  const double three = first->text->y;
  EXPECT_NEAR(one - three, 8 * g.profile.hdmod, 1e-9);
  EXPECT_NEAR(one - two, 4 * g.profile.hdmod, 1e-9);
  EXPECT_TRUE(first->bubble2->isVisible);  // the boss speaks
  EXPECT_FALSE(first->bubble1->isVisible);
}

// Zibb's close-up rises and sinks with the boss; while any of it shows, Zibb on the bridge is out
// of sight, and he is back once it has gone.
TEST(Boss, RisesWithZibbCloseUpWhenADialogOpensAndBothSinkFromTheShownHeightWhenItCloses) {
  ScreensGame s;
  Game& g = s.g;
  s.PastSplash();
  auto* boss = Screens(g).boss.Get(g);
  auto* close = Screens(g).boss.Get(g)->zibbCloseUp.get();
  auto* zibb = Screens(g).zibb.Get(g);
  ASSERT_TRUE(close && zibb);
  EXPECT_EQ(boss->group->y, boss->y1);
  EXPECT_EQ(close->group->y, close->y1);
  EXPECT_FALSE(close->group->isVisible);
  LoadLevel(g, 1);
  s.t.RunFrames(20);  // the slide takes 2/3 s
  // Risen, and bobbing as he talks: never lower than the shown height, never far above it.
  EXPECT_LE(boss->group->y, boss->y0);
  EXPECT_GE(boss->group->y, boss->y0 - std::round(TalkBobHeight * g.profile.hdmod));
  EXPECT_DOUBLE_EQ(close->group->y, close->y0);  // listening
  EXPECT_TRUE(close->group->isVisible);
  EXPECT_FALSE(zibb->group->isVisible);
  // In front of the interface below the dialog (the meter), under the dialog's bubbles.
  const Dialog* d = FirstLive<Dialog>(g);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(close->group->parent(), g.layerUI);
  EXPECT_LT(g.layerUI->IndexOf(close->group), g.layerUI->IndexOf(d->group));
  if (const Progress* meter = Screens(g).progress.Get(g)) {
    EXPECT_GT(g.layerUI->IndexOf(close->group), g.layerUI->IndexOf(meter->group));
  }
  EXPECT_TRUE(s.Dump()["zibbCloseUp"]["onScreen"].AsBool());
  EXPECT_FALSE(s.Dump()["zibb"]["shown"].AsBool());
  // Tapping through at once: the two sink from the shown height, whatever the slide.
  ReadThrough(s);
  s.t.RunFrames(1);
  EXPECT_GT(boss->group->y, boss->y0);
  EXPECT_GT(close->group->y, close->y0);
  EXPECT_FALSE(zibb->group->isVisible);  // until his close-up is out of sight
  s.t.RunFrames(20);
  EXPECT_DOUBLE_EQ(boss->group->y, boss->y1);
  EXPECT_DOUBLE_EQ(close->group->y, close->y1);
  EXPECT_FALSE(close->group->isVisible);
  EXPECT_TRUE(zibb->group->isVisible);
  EXPECT_FALSE(s.Dump()["zibbCloseUp"]["onScreen"].AsBool());
  EXPECT_TRUE(s.Dump()["zibb"]["shown"].AsBool());
}

// Every line sets both faces from its row of the table; the speaker bobs and the listener is
// darkened, and the two are themselves again once the dialog is over.
TEST(Dialog, EachLinePullsItsFacesTheSpeakerBobsAndTheListenerIsDarkened) {
  ScreensGame s;
  Game& g = s.g;
  s.PastSplash();
  LoadLevel(g, 1);
  auto* boss = Screens(g).boss.Get(g);
  auto* zibb = Screens(g).zibb.Get(g);
  auto* close = Screens(g).boss.Get(g)->zibbCloseUp.get();
  ASSERT_NE(close, nullptr);
  const DialogScript& script = DialogText[0];
  std::vector<int> bossFaces, zibbFaces;
  for (size_t i = 0; i < script.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    const Dialog* d = OpenDialog(g);
    ASSERT_NE(d, nullptr);
    s.t.RunFrames(3);
    const DialogLine& line = script[i];
    EXPECT_EQ(boss->faceShown, line.bossFace);
    EXPECT_EQ(zibb->faceShown, line.zibbFace);
    EXPECT_EQ(boss->face->Frame(), line.bossFace);
    EXPECT_TRUE(boss->face->isVisible && !boss->head->isVisible);
    EXPECT_TRUE(zibb->face->isVisible);
    const bool bossTalks = line.speaker == Boss_speaker;
    EXPECT_EQ(boss->talking, bossTalks);
    EXPECT_EQ(zibb->talking, !bossTalks);
    EXPECT_DOUBLE_EQ(boss->group->brightness, bossTalks ? 1 : ListenerBrightness);
    EXPECT_DOUBLE_EQ(zibb->group->brightness, bossTalks ? ListenerBrightness : 1);
    // His close-up acts the line alike.
    EXPECT_EQ(close->faceShown, line.zibbFace);
    EXPECT_EQ(close->face->Frame(), line.zibbFace);
    EXPECT_TRUE(close->face->isVisible && !close->head->isVisible);
    EXPECT_EQ(close->talking, !bossTalks);
    EXPECT_DOUBLE_EQ(close->group->brightness, bossTalks ? ListenerBrightness : 1);
    EXPECT_EQ(s.Dump()["zibbCloseUp"]["dimmed"].AsBool(), bossTalks);
    EXPECT_EQ(s.Dump()["show"]["talking"].AsString(), bossTalks ? "boss" : "zibb");
    bossFaces.push_back(line.bossFace);
    zibbFaces.push_back(line.zibbFace);
    const Sprite* bubble = d->bubble1->isVisible ? d->bubble1 : d->bubble2;
    s.Tap(bubble->x, bubble->y + 20 * g.profile.hdmod);
    s.t.RunFrames(1);
  }
  EXPECT_EQ(OpenDialog(g), nullptr);
  // The first dialog alone shows at least three faces of each.
  std::sort(bossFaces.begin(), bossFaces.end());
  std::sort(zibbFaces.begin(), zibbFaces.end());
  EXPECT_GE(std::unique(bossFaces.begin(), bossFaces.end()) - bossFaces.begin(), 3);
  EXPECT_GE(std::unique(zibbFaces.begin(), zibbFaces.end()) - zibbFaces.begin(), 3);
  s.t.RunFrames(1);
  EXPECT_TRUE(boss->head->isVisible && !boss->face->isVisible);
  EXPECT_FALSE(zibb->face->isVisible);
  EXPECT_DOUBLE_EQ(boss->group->brightness, 1);
  EXPECT_DOUBLE_EQ(zibb->group->brightness, 1);
  EXPECT_FALSE(boss->talking || zibb->talking || close->talking);
  EXPECT_TRUE(close->head->isVisible && !close->face->isVisible);
  EXPECT_DOUBLE_EQ(close->group->brightness, 1);
}

// Every line of every dialog has faces each character has.
TEST(DialogText, EveryLineHasAFaceForEach) {
  for (const DialogScript& script : DialogText) {
    for (const DialogLine& line : script) {
      SCOPED_TRACE(line.text);
      EXPECT_GE(line.bossFace, BossCalm);
      EXPECT_LE(line.bossFace, BossSly);
      EXPECT_GE(line.zibbFace, ZibbGrin);
      EXPECT_LE(line.zibbFace, ZibbUneasy);
    }
  }
}

TEST(Characters, ZibbStandsOnTheBridgeOnEveryScreen) {
  const DeviceInfo devices[] = {TestDevice("Generic", 480, 320), TestDevice("iPhone", 960, 640),
                                TestDevice("iPhone", 1136, 640), TestDevice("iPad", 1024, 768),
                                TestDevice("iPad", 2048, 1536),  TestDevice("Kindle Fire", 1024, 600)};
  for (const DeviceInfo& dev : devices) {
    ScreensGame s(dev);
    Game& g = s.g;
    s.PastSplash();
    InstallPropShortcut(g, {prop_rock});
    LoadLevel(g, 1);
    s.t.RunFrames(30);
    const auto* bridge = Screens(g).bridge.Get(g);
    const auto* zibb = Screens(g).zibb.Get(g);
    // Everything below is measured against the raised bridge, so it must have come to rest first.
    ASSERT_EQ(bridge->yoffset, bridge->y0);
    // The bottom row's tiles lie on Zibb's feet; his torso's lowest pixels lie within the deck,
    // below the railing's top and above the bridge's bottom edge.
    const Group& tiles = *bridge->group;
    // Rows are picked by their place in the group, so a change in the order the bridge adds its
    // children changes what is measured here.
    const DisplayObject* bottomRow = tiles.Child(1);
    double bx = 0, by = 0;
    // Bridge and Zibb sit in different groups, so their points can be compared only after both are
    // taken to screen coordinates.
    bottomRow->WorldTransform().Apply(bottomRow->xReference, bottomRow->yReference, bx, by);
    double fx = 0, fy = 0;
    zibb->group->WorldTransform().Apply(0, 0, fx, fy);
    EXPECT_NEAR(fy, by, 1e-9) << dev.model << " " << dev.screenH;
    const Rect feet = zibb->torso->ContentBounds();
    double tx = 0, ty = 0;
    zibb->torso->WorldTransform().Apply(feet.x, feet.y + feet.h, tx, ty);
    const DisplayObject* topRow = tiles.Child(3);
    const Rect rail = topRow->ContentBounds();
    double rx = 0, ry = 0;
    topRow->WorldTransform().Apply(rail.x, rail.y, rx, ry);
    const Rect base = bottomRow->ContentBounds();
    double ex = 0, ey = 0;
    bottomRow->WorldTransform().Apply(base.x, base.y + base.h, ex, ey);
    // With y growing downwards, the torso's lowest edge must lie between the railing's top
    // (smaller y) and the bridge's bottom edge (larger y).
    EXPECT_GT(ty, ry) << dev.model << " " << dev.screenH;
    EXPECT_LT(ty, ey) << dev.model << " " << dev.screenH;
    // On screen: the bridge's bottom edge is not above the visible bottom.
    EXPECT_GE(ey, g.profile.screen.y1 - 1) << dev.model << " " << dev.screenH;
  }
}

TEST(Keyframes, TheHeadsPassTheirTellingKeyframesInSmallSteps) {
  // Exactly one of the two pointers is set in a row, because the boss's and Zibb's tables are
  // arrays of different sizes.
  struct Telling {
    const std::array<double, 75>* boss;
    const std::array<double, 105>* zibb;
    int frame;
    double x, y, r;
  };
  const Telling rows[] = {
      {&Anim_Boss_head, nullptr, 1, -17.35, -86.65, 0},      {&Anim_Boss_head, nullptr, 9, -17.75, -85.45, -2.5576},
      {&Anim_Boss_head, nullptr, 14, -17.35, -86.65, 0},     {&Anim_Boss_head, nullptr, 20, -16.55, -86.65, 1.8006},
      {&Anim_Boss_head, nullptr, 25, -17.35, -86.65, 0},     {nullptr, &Anim_Zibb_head, 1, -12.5, -39.15, 0},
      {nullptr, &Anim_Zibb_head, 6, -12.5, -39.15, -2.8027}, {nullptr, &Anim_Zibb_head, 12, -12.5, -39.15, 0},
      {nullptr, &Anim_Zibb_head, 16, -13.3, -39.15, 0.515},  {nullptr, &Anim_Zibb_head, 22, -12.5, -39.15, 0},
      {nullptr, &Anim_Zibb_head, 30, -12.5, -39.15, -1.0221}, {nullptr, &Anim_Zibb_head, 35, -12.5, -39.15, 0},
  };
  for (const Telling& t : rows) {
    const double* list = t.boss ? t.boss->data() : t.zibb->data();
    // A keyframe is three numbers in a row, x, y and rotation, and frames count from 1: frame 9
    // starts at index 24.
    const size_t k = size_t(t.frame - 1) * 3;
    EXPECT_NEAR(list[k], t.x, 1e-9) << t.frame;
    EXPECT_NEAR(list[k + 1], t.y, 1e-9) << t.frame;
    EXPECT_NEAR(list[k + 2], t.r, 1e-9) << t.frame;
  }
  auto steps = [](const double* list, int n) {
    for (int f = 0; f < n; ++f) {
      // The last frame is compared with the first, so the animation also loops without a jump.
      const int next = (f + 1) % n;
      EXPECT_LE(std::fabs(list[3 * next] - list[3 * f]), 0.3 + 1e-9) << f + 1;
      EXPECT_LE(std::fabs(list[3 * next + 1] - list[3 * f + 1]), 0.3 + 1e-9) << f + 1;
      EXPECT_LE(std::fabs(list[3 * next + 2] - list[3 * f + 2]), 0.72 + 1e-9) << f + 1;
    }
  };
  steps(Anim_Boss_head.data(), 25);
  steps(Anim_Zibb_head.data(), 35);
  // The torsos each hold one coordinate fixed: the boss's y, second in each triple, and Zibb's x,
  // the first. Exact comparison works because the values are stored constants, not computed.
  for (int f = 0; f < 25; ++f) EXPECT_EQ(Anim_Boss_torso[3 * f + 1], -40.85);
  for (int f = 0; f < 35; ++f) EXPECT_EQ(Anim_Zibb_torso[3 * f], 9.15);
}

}  // namespace
