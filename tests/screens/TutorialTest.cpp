// The drag hint: armed by the shop of an area-1 round, shown a second after the shop has gone,
// until the last object leaves the tray.
#include "objects/Prop.h"
#include "screens/Tutorial.h"
#include "tests/screens/ScreensFixture.h"

namespace {

struct HintCase {
  const char* name;
  int area;
  int dragAfterFrames;  // when the objects are dragged out of the tray, in frames after the shop went
  bool shows;
};

class DragHint : public ::testing::TestWithParam<HintCase> {};

/// Drags a prop's icon well off its tray box.
void DragOut(ScreensGame& s, const Prop& p) {
  const double x = p.icon->x, y = p.icon->y;
  const double up = 120 * s.g.profile.hdmod;
  s.Deliver(TouchPhase::Began, x, y);
  s.Deliver(TouchPhase::Moved, x, y - up);
  s.Deliver(TouchPhase::Ended, x, y - up);
}

TEST_P(DragHint, ShowsOnlyInAreaOneFromASecondAfterTheShopUntilTheTrayIsEmpty) {
  const HintCase& c = GetParam();
  ScreensGame s;
  Game& g = s.g;
  s.PastSplash();
  s.StartArea(c.area);
  auto* tutorial = static_cast<Tutorial*>(g.tutorial);
  while (!s.OpenShop()->done) {
    s.ChooseTile(1);
    s.t.RunFrames(1);
    s.Press("_BuyButton");
  }
  while (g.shop) s.t.RunFrames(1);
  bool everShown = false;
  for (int f = 0; f < 90; ++f) {
    if (f == c.dragAfterFrames) {
      const std::vector<Prop*> props = g.props;
      for (const Prop* p : props) DragOut(s, *p);
    }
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
                                           HintCase{"area 2", 2, 60, false}, HintCase{"area 5", 5, 60, false}));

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
  auto* tutorial = static_cast<Tutorial*>(g.tutorial);
  EXPECT_FALSE(tutorial->drag->IsShown());
  tutorial->shouldShow = true;
  FlushLevel(g);
  EXPECT_FALSE(tutorial->shouldShow);
}

}  // namespace
