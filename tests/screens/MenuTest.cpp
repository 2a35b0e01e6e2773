// The splash, the main menu, the area select and the way back from an area's shop.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "assets/AssetsState.h"
#include "objects/InstallObjects.h"
#include "objects/ObjectsState.h"
#include "progression/ProgressionState.h"
#include "progression/SaveFile.h"
#include "screens/Bridge.h"
#include "screens/GoBackToLevelSelect.h"
#include "screens/MainMenu.h"
#include "screens/ScreensState.h"
#include "screens/Select.h"
#include "screens/Zibb.h"
#include "tests/screens/ScreensFixture.h"
#include "traffic/TrafficState.h"
#include "widgets/Button.h"
#include "widgets/UICharText.h"

namespace {

TEST(Splash, FirstTouchLeavesItWhereverTheHandsAreAndOpensTheMenu) {
  ScreensGame s;
  Game& g = s.g;
  LoadSplash(g);
  s.t.RunFrames(5);  // the hands are still sliding
  Splash* splash = Screens(g).splash.Get(g);
  ASSERT_NE(splash, nullptr);
  ASSERT_EQ(splash->hands.size(), 2u);
  EXPECT_LT(splash->hands[0].sprite->x, splash->hands[0].x1);
  EXPECT_EQ(s.ScreenName(), "splash");
  s.mixer->ClearPlays();
  s.Deliver(TouchPhase::Began, 10, 10);
  EXPECT_TRUE(splash->hands.empty());
  EXPECT_EQ(splash->group, nullptr);
  // The music and the ambience start before the start-up sound, which takes the next channel.
  ASSERT_GE(s.mixer->Plays().size(), 3u);
  EXPECT_EQ(s.mixer->Plays()[0].file, "track1.mp3");
  EXPECT_EQ(s.mixer->Plays()[1].file, "ambience1.mp3");
  EXPECT_EQ(s.mixer->Plays()[2].file, "startup.mp3");
  EXPECT_EQ(s.ScreenName(), "menu");
  EXPECT_NE(Screens(g).coinAmount.Get(g), nullptr);
  EXPECT_NE(Screens(g).progress.Get(g), nullptr);
  EXPECT_NE(Screens(g).tutorial.Get(g), nullptr);
  EXPECT_NE(Screens(g).bridge.Get(g), nullptr);
  EXPECT_NE(Screens(g).zibb.Get(g), nullptr);
  EXPECT_NE(Screens(g).boss.Get(g), nullptr);
  EXPECT_FALSE(s.Shows("GoBack"));
}

// The splash shows once a run: once it has gone its pictures go too, but for the background the
// menu shows as well (one file on a phone; on the iPad's retina screen the menu has its own).
TEST(Splash, ItsPicturesGoWithItButForTheMenusBackground) {
  for (const DeviceInfo& device : {TestDevice("iPhone", 1136, 640), TestDevice("iPad", 2048, 1536)}) {
    ScreensGame s(device);
    Game& g = s.g;
    LoadSplash(g);
    s.t.RunFrames(2);
    const SplashFiles files = SplashFilesFor(g.profile);
    const std::string menu = "bg" + g.profile.hdStr + ".png";
    for (const std::string& f : {files.background, files.title, files.zibb}) EXPECT_TRUE(Assets(g).textures.count(f)) << f;
    s.Deliver(TouchPhase::Began, 10, 10);
    s.t.RunFrames(2);
    EXPECT_EQ(s.ScreenName(), "menu");
    EXPECT_TRUE(Assets(g).textures.count(menu));
    for (const std::string& f : {files.background, files.title, files.zibb}) {
      EXPECT_EQ(Assets(g).textures.count(f), f == menu ? 1u : 0u) << device.screenW << " " << f;
    }
  }
}

TEST(Splash, TheAreaShortcutRunsTheSplashsTouchOnceThenStartsTheArea) {
  ScreensGame s;
  Game& g = s.g;
  LoadSplash(g);
  s.mixer->ClearPlays();
  StartAreaShortcut(g, 2);
  EXPECT_EQ(s.ScreenName(), "dialog");  // a new game's first story dialog opens the round
  EXPECT_EQ(g.CurrentLevel, 2);
  EXPECT_TRUE(g.physics.Started());
  ASSERT_FALSE(s.mixer->Plays().empty());
  EXPECT_EQ(s.mixer->Plays()[0].file, "track1.mp3");
  // A touch of what was the splash starts nothing a second time.
  const size_t plays = s.mixer->Plays().size();
  TouchSplash(g);
  EXPECT_EQ(s.mixer->Plays().size(), plays);
}

TEST(MainMenu, MusicSwitchMutesOnlyTheMusicAndBringsItBackAtItsVolume) {
  ScreensGame s;
  Game& g = s.g;
  s.PastSplash();
  s.Press("_AudioButton");
  EXPECT_EQ(g.audio.track1Volume, 0);
  EXPECT_TRUE(s.Shows("_AudioButtonDisabled"));
  s.Press("_AudioButtonDisabled");
  EXPECT_DOUBLE_EQ(g.audio.track1Volume, Track1VolumeMax);
  EXPECT_FALSE(s.Shows("_AudioButtonDisabled"));
}

TEST(MainMenu, CoveredMenuButtonsTakeNoTouchesDuringPlay) {
  ScreensGame s;
  Game& g = s.g;
  s.PastSplash();
  const JsonValue menu = s.Dump();
  double mx = 0, my = 0;
  for (const JsonValue& b : menu["buttons"].Elements()) {
    if (b["set"].AsString() == "_AudioButton") {
      mx = b["x"].AsNumber();
      my = b["y"].AsNumber();
    }
  }
  InstallPropShortcut(g, {prop_rock});  // no shop, so no go-back button over the corner
  s.StartArea(1);
  s.t.RunFrames(2);
  s.Tap(mx, my);  // where the music switch lies under the area's background
  EXPECT_DOUBLE_EQ(g.audio.track1Volume, Track1VolumeMax);
  EXPECT_FALSE(s.Shows("_AudioButton"));
}

struct SelectCase {
  int charlevel;
  int area;
  bool start;                 // start button (and no padlock, no locked caption)
  std::array<bool, 6> icons;  // open icons
  bool left, right;
};

class AreaSelectAtLevel : public ::testing::TestWithParam<SelectCase> {};

TEST_P(AreaSelectAtLevel, ShowsTheAreaWithItsUnlocks) {
  const SelectCase& c = GetParam();
  ScreensGame s;
  Game& g = s.g;
  Progression(g).saveData.charlevel = c.charlevel;
  s.PastSplash();
  auto* sel = Screens(g).levelSelect.Get(g);
  sel->Show(c.area);
  EXPECT_EQ(sel->startButton->group->IsShown(), c.start);
  EXPECT_EQ(sel->locked->IsShown(), !c.start);
  EXPECT_EQ(sel->levelLock->IsShown(), !c.start);
  EXPECT_EQ(sel->opensAt->IsShown(), !c.start);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(sel->icons[i].open, c.icons[i]) << "icon " << i + 1;
    EXPECT_EQ(sel->icons[i].pic->SetName(), c.icons[i] ? "Prop" + std::to_string(LevelItems[size_t(c.area - 1)][i])
                                                        : std::string("_Lock"));
  }
  EXPECT_EQ(sel->leftButton->group->IsShown(), c.left);
  EXPECT_EQ(sel->rightButton->group->IsShown(), c.right);
  EXPECT_EQ(sel->select->Frame(), LevelRemap[size_t(c.area - 1)]);
  EXPECT_EQ(sel->name->Frame(), c.area);
}

// A closed area says the level that opens it, and that level does open it: the sign follows the
// table of what each level-up unlocks, the start button the level rule.
TEST(AreaSelect, AClosedAreaSaysTheLevelThatOpensIt) {
  for (int area = 2; area <= NumAreas; ++area) {
    SCOPED_TRACE(area);
    const int opens = LevelOpeningArea(area);
    ScreensGame s;
    Game& g = s.g;
    Progression(g).saveData.charlevel = opens - 1;
    s.PastSplash();
    auto* sel = Screens(g).levelSelect.Get(g);
    sel->Show(area);
    EXPECT_FALSE(sel->startButton->group->IsShown());
    ASSERT_TRUE(sel->opensAt->IsShown());
    EXPECT_EQ(sel->opensAtText->text.value_or(""), "Reach LV " + std::to_string(opens));
    Progression(g).saveData.charlevel = opens;
    sel->Show(area);
    EXPECT_TRUE(sel->startButton->group->IsShown());
    EXPECT_FALSE(sel->opensAt->IsShown());
  }
  EXPECT_EQ(LevelOpeningArea(2), 5);
}

constexpr bool O = true, L = false;
INSTANTIATE_TEST_SUITE_P(Levels, AreaSelectAtLevel,
                         ::testing::Values(SelectCase{1, 1, true, {O, O, O, L, L, L}, false, true},
                                           SelectCase{6, 1, true, {O, O, O, O, O, O}, false, true},
                                           SelectCase{6, 2, true, {O, O, O, O, L, L}, true, true},
                                           SelectCase{6, 3, false, {O, L, L, L, L, L}, true, true},
                                           SelectCase{20, 1, true, {O, O, O, O, O, O}, false, true},
                                           SelectCase{20, 3, true, {O, O, O, O, O, O}, true, true},
                                           SelectCase{20, 5, true, {O, O, O, O, O, O}, true, false}));

TEST(AreaSelect, ArrowsStepThroughTheAreasAndStopAtTheEnds) {
  ScreensGame s;
  Game& g = s.g;
  s.PastSplash();
  auto* sel = Screens(g).levelSelect.Get(g);
  for (int a = 2; a <= 5; ++a) {
    s.Press("_RightButton");
    EXPECT_EQ(sel->currLevel, a);
  }
  EXPECT_FALSE(s.Shows("_RightButton"));
  EXPECT_FALSE(s.Shows("StartLevel"));  // area 5 is locked at level 1
  for (int a = 4; a >= 1; --a) s.Press("_LeftButton");
  EXPECT_EQ(sel->currLevel, 1);
  EXPECT_FALSE(s.Shows("_LeftButton"));
}

std::string FileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct RefundCase {
  const char* name;
  std::vector<int> tiles;  // tiles bought, in order (area 2 takes three)
  int64_t refund;
};

class GoBack : public ::testing::TestWithParam<RefundCase> {};

TEST_P(GoBack, RefundsWhatTheOpenShopTookAndReturnsToTheMenu) {
  const RefundCase& c = GetParam();
  ScreensGame s;
  Game& g = s.g;
  s.PastSplash();
  s.StartArea(2);
  s.t.RunFrames(1);
  ASSERT_EQ(s.ScreenName(), "shop");
  SaveGame(g);
  const auto file = s.t.saves.path / "slot41.dat";
  const std::string saved = FileText(file);
  const int64_t before = Progression(g).saveData.coins;
  const double expBefore = Progression(g).saveData.exp;
  for (int tile : c.tiles) {
    s.ChooseTile(tile);
    s.t.RunFrames(1);
    s.Press("_BuyButton");
  }
  EXPECT_EQ(s.OpenShop()->moneySpent, c.refund);
  EXPECT_EQ(Progression(g).saveData.coins, before - c.refund);
  if (c.tiles.size() == 3) {
    s.t.RunFrames(5);  // still shrinking, the objects in the tray
    ASSERT_NE(s.OpenShop(), nullptr);
    EXPECT_EQ(Objects(g).props.size(), 3u);
  }
  s.Press("GoBack");
  EXPECT_EQ(Progression(g).saveData.coins, before);
  EXPECT_EQ(Progression(g).saveData.exp, expBefore);  // a refund earns no experience
  if (c.refund == 0) {
    EXPECT_EQ(FileText(file), saved);
  } else {
    EXPECT_EQ(FileText(file).find("\"coins\":" + std::to_string(before - c.refund)), std::string::npos);
  }
  s.t.RunFrames(1);
  EXPECT_EQ(Screens(g).shop.Get(g), nullptr);
  EXPECT_TRUE(Objects(g).props.empty());
  EXPECT_EQ(s.ScreenName(), "menu");
  EXPECT_EQ(Screens(g).levelSelect.Get(g)->currLevel, 1);  // the select was never moved
  EXPECT_FALSE(s.Shows("GoBack"));
  EXPECT_EQ(Traffic(g).bg, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Purchases, GoBack,
                         ::testing::Values(RefundCase{"nothing", {}, 0}, RefundCase{"one", {1}, 135},
                                           RefundCase{"two of a kind", {2, 2}, 290},
                                           RefundCase{"all three, shrinking", {1, 2, 3}, 440}),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return n;
                         });

TEST(GoBack, AfterGoingBackTheSelectShowsTheAreaLeftWithItsUnlocks) {
  ScreensGame s;
  Game& g = s.g;
  Progression(g).saveData.charlevel = 6;
  s.PastSplash();
  s.Press("_RightButton");
  Progression(g).saveData.currDialog = 14;
  s.Press("StartLevel");
  s.t.RunFrames(2);
  ASSERT_EQ(g.CurrentLevel, 2);
  Progression(g).saveData.charlevel = 7;  // an unlock earned in the area
  s.Press("GoBack");
  auto* sel = Screens(g).levelSelect.Get(g);
  EXPECT_EQ(sel->currLevel, 2);
  EXPECT_TRUE(sel->icons[4].open);
  EXPECT_FALSE(sel->icons[5].open);
  s.t.RunFrames(30);
  const auto* bridge = Screens(g).bridge.Get(g);
  EXPECT_EQ(bridge->yoffset, bridge->y1);  // sunk out of sight
}

/// Where an object comes in the drawing of the whole tree: a later one is drawn over an earlier one.
int DrawnAt(const Group& stage, const DisplayObject* o) {
  int n = 0, found = -1;
  const auto walk = [&](const auto& self, const DisplayObject& d) -> void {
    if (&d == o) found = n;
    ++n;
    if (const auto* grp = dynamic_cast<const Group*>(&d)) {
      for (int i = 1; i <= grp->NumChildren(); ++i) self(self, *grp->Child(i));
    }
  };
  walk(walk, stage);
  return found;
}

TEST(GoBack, TheBridgeAndZibbSinkBehindTheMenuAndRiseOverTheNextArea) {
  ScreensGame s;
  Game& g = s.g;
  s.PastSplash();
  s.StartArea(1);
  s.t.RunFrames(30);  // risen
  const auto* bridge = Screens(g).bridge.Get(g);
  const auto* zibb = Screens(g).zibb.Get(g);
  const auto* menu = Screens(g).mm.Get(g);
  const Group& stage = g.display.Stage();
  ASSERT_EQ(bridge->yoffset, bridge->y0);
  EXPECT_GT(DrawnAt(stage, bridge->group), DrawnAt(stage, Traffic(g).bg));
  s.Press("GoBack");
  // Every frame of the slide down: both are drawn under the menu's picture.
  for (int frame = 0; frame < 20; ++frame) {
    SCOPED_TRACE(frame);
    s.t.RunFrames(1);
    EXPECT_LT(DrawnAt(stage, bridge->group), DrawnAt(stage, menu->woodBG));
    EXPECT_LT(DrawnAt(stage, zibb->group), DrawnAt(stage, menu->woodBG));
    EXPECT_GT(DrawnAt(stage, zibb->group), DrawnAt(stage, bridge->group));  // Zibb stands on the bridge
  }
  EXPECT_EQ(bridge->yoffset, bridge->y1);
  // The next area brings them back over its picture, under everything else of the top layer.
  s.StartArea(1);
  s.t.RunFrames(1);
  EXPECT_EQ(bridge->group->parent(), g.layerTop);
  EXPECT_EQ(g.layerTop->IndexOf(bridge->group), 1);
  EXPECT_EQ(g.layerTop->IndexOf(zibb->group), 2);
  EXPECT_GT(DrawnAt(stage, bridge->group), DrawnAt(stage, Traffic(g).bg));
}

TEST(GoBack, LeavingRightAfterADropMadeWhileTheShopShrankOpensNoResultsOverTheMenu) {
  ScreensGame s;
  Game& g = s.g;
  s.PastSplash();
  s.StartArea(1);
  s.BuyAll();
  s.DragAllOut();
  while (!s.Shows("_DropButton")) {
    ASSERT_NE(Screens(g).shop.Get(g), nullptr) << "the tray must empty while the go-back button is still up";
    s.t.RunFrames(1);
  }
  ASSERT_NE(Screens(g).shop.Get(g), nullptr);
  s.Press("_DropButton");
  ASSERT_TRUE(g.dropped);
  s.Press("GoBack");
  s.t.RunFrames(12 * FramesPerSecond);
  EXPECT_EQ(s.ScreenName(), "menu");
  EXPECT_FALSE(g.showResults);
  EXPECT_TRUE(Objects(g).props.empty());
}

TEST(GoBack, TwoTapsBeforeTheNextFrameRefundOnceAndABuyReleasedAfterThemBuysNothing) {
  ScreensGame s;
  Game& g = s.g;
  s.PastSplash();
  s.StartArea(1);  // two boxes: the held buy would be the last purchase
  const int64_t before = Progression(g).saveData.coins;
  s.ChooseTile(1);
  s.t.RunFrames(1);
  s.Press("_BuyButton");
  s.t.RunFrames(1);
  ASSERT_LT(Progression(g).saveData.coins, before);
  double buyX = 0, buyY = 0, backX = 0, backY = 0;
  s.Locate("_BuyButton", buyX, buyY);
  s.Locate("GoBack", backX, backY);
  // One finger holds the buy button while another taps the go-back button twice, all between
  // two frames; then the first finger lifts.
  s.Deliver(TouchPhase::Began, buyX, buyY, 0);
  for (int tap = 0; tap < 2; ++tap) {
    s.Deliver(TouchPhase::Began, backX, backY, 1);
    s.Deliver(TouchPhase::Ended, backX, backY, 1);
  }
  EXPECT_EQ(Progression(g).saveData.coins, before) << "refunded once";
  s.Deliver(TouchPhase::Ended, buyX, buyY, 0);
  EXPECT_EQ(Progression(g).saveData.coins, before) << "nothing bought";
  s.t.RunFrames(2);
  EXPECT_EQ(Progression(g).saveData.coins, before);
  EXPECT_TRUE(Objects(g).props.empty());
  EXPECT_EQ(s.ScreenName(), "menu");
}


struct ComeBackCase {
  const char* name;
  bool nextArea;     // the right arrow first: the area after the one left
  int currDialog;    // 14: no story left; otherwise the story due on entering
  const char* opens;
};

class BackAndInAgain : public ::testing::TestWithParam<ComeBackCase> {};

// The way back and an area start between two frames: the shop that was left goes only at the next
// frame, and its going must not take the way back from the round that has opened meanwhile.
TEST_P(BackAndInAgain, BeforeTheNextFrameTheNewRoundKeepsItsWayBack) {
  const ComeBackCase& c = GetParam();
  ScreensGame s;
  Game& g = s.g;
  Progression(g).saveData.charlevel = 20;
  s.PastSplash();
  Progression(g).saveData.currDialog = 14;
  s.Press("StartLevel");
  s.t.RunFrames(2);
  ASSERT_EQ(s.ScreenName(), "shop");
  s.Press("GoBack");
  ASSERT_TRUE(s.Shows("StartLevel"));  // the menu is up at once; the shop goes at the next frame
  if (c.nextArea) s.Press("_RightButton");
  Progression(g).saveData.currDialog = c.currDialog;
  s.Press("StartLevel");
  for (int frame = 1; frame <= 3; ++frame) {
    s.t.RunFrames(1);
    EXPECT_EQ(s.ScreenName(), c.opens) << "frame " << frame;
    EXPECT_EQ(s.Shows("GoBack"), Screens(g).shop.Get(g) != nullptr) << "frame " << frame;
  }
  EXPECT_EQ(g.CurrentLevel, c.nextArea ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Starts, BackAndInAgain,
                         ::testing::Values(ComeBackCase{"the same area", false, 14, "shop"},
                                           ComeBackCase{"the next area", true, 14, "shop"},
                                           ComeBackCase{"a story first", false, 13, "dialog"}),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return n;
                         });

}  // namespace
