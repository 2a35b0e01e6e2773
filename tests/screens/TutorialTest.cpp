// The drag hint: armed by the shop of an area-1 round, shown a second after the shop has gone,
// until the last object leaves the tray.
#include "objects/Prop.h"
#include "screens/Tutorial.h"
#include "tests/screens/ScreensFixture.h"
#include "screens/ScreensState.h"

namespace {

struct HintCase {
  const char* name;
  int area;
  /// When the objects are dragged out of the tray, in frames after the shop went; −1: at once
  /// after the last purchase, so that the tray is empty while the shop still shrinks.
  int dragAfterFrames;
  bool shows;
};

class DragHint : public ::testing::TestWithParam<HintCase> {};

TEST_P(DragHint, ShowsOnlyInAreaOneFromASecondAfterTheShopUntilTheTrayIsEmpty) {
  const HintCase& c = GetParam();
  ScreensGame s;
  Game& g = s.g;
  s.PastSplash();
  s.StartArea(c.area);
  auto* tutorial = Screens(g).tutorial.Get(g);
  s.BuyAll();
  if (c.dragAfterFrames < 0) s.DragAllOut();
  bool dropButtonWithShop = false;
  while (Screens(g).shop.Get(g)) {
    s.t.RunFrames(1);
    dropButtonWithShop = dropButtonWithShop || s.Shows("_DropButton");
  }
  if (c.dragAfterFrames < 0) {
    EXPECT_TRUE(dropButtonWithShop) << c.name;
  }
  bool everShown = false;
  for (int f = 0; f < 90; ++f) {
    if (f == c.dragAfterFrames) s.DragAllOut();
    s.t.RunFrames(1);
    everShown = everShown || tutorial->drag->IsShown();
    if (f == 40 && c.shows) {
      EXPECT_TRUE(tutorial->drag->IsShown()) << c.name;
    }
  }
  EXPECT_EQ(everShown, c.shows) << c.name;
  // Once the tray is empty (the drop button is up), the hint is off.
  EXPECT_FALSE(tutorial->drag->IsShown()) << c.name;
  EXPECT_FALSE(tutorial->shouldShow) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Rounds, DragHint,
                         ::testing::Values(HintCase{"area 1", 1, 60, true},
                                           HintCase{"area 1, tray emptied within a second", 1, 5, false},
                                           HintCase{"area 1, tray emptied while the shop shrinks", 1, -1, false},
                                           HintCase{"area 2", 2, 60, false}, HintCase{"area 5", 5, 60, false}));

TEST(DragHint, ShowsInTheFirstFrameAWholeSecondAfterTheShopWentWhateverFrameThatWas) {
  // Frames whose time plus one second, added up, falls just short of the time 30 frames later.
  for (const int64_t closing : {94, 95, 218, 220}) {
    ScreensGame s;
    Game& g = s.g;
    s.PastSplash();
    s.StartArea(1);
    s.BuyAll();
    const Shop* shop = s.OpenShop();
    while (shop->group->xScale - 1.5 * dt >= 0.05) s.t.RunFrames(1);
    g.frames = closing - 1;  // the shop's last frame is frame `closing`
    s.t.RunFrames(1);
    ASSERT_TRUE(shop->killed) << closing;
    auto* tutorial = Screens(g).tutorial.Get(g);
    s.t.RunFrames(FramesPerSecond);
    EXPECT_FALSE(tutorial->drag->IsShown()) << "exactly one second after frame " << closing;
    s.t.RunFrames(1);
    EXPECT_TRUE(tutorial->drag->IsShown()) << "just over one second after frame " << closing;
  }
}

TEST(DragHint, AShopLeftThroughGoBackNeverArmsItAndARoundStartSwitchesItOff) {
  ScreensGame s;
  Game& g = s.g;
  s.PastSplash();
  s.StartArea(1);
  s.ChooseTile(1);
  s.t.RunFrames(1);
  s.Press("_BuyButton");
  s.Press("GoBack");
  s.t.RunFrames(60);
  auto* tutorial = Screens(g).tutorial.Get(g);
  EXPECT_FALSE(tutorial->drag->IsShown());
  tutorial->shouldShow = true;
  FlushLevel(g);
  EXPECT_FALSE(tutorial->shouldShow);
}

}  // namespace
