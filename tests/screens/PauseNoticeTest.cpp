// The notice over the frozen picture while the program is in the background: shown by the pause
// handler over whatever screen was up, on every device, and gone at once on the return.
#include <string>
#include <vector>

#include "main/CommandLine.h"
#include "platform/Image.h"
#include "screens/Dialog.h"
#include "screens/PauseNotice.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/ScreenBox.h"
#include "traffic/TrafficState.h"
#include "widgets/UICharText.h"

namespace {
int LiveNotices(const Game& g) {
  int n = 0;
  for (const auto& a : g.actors) n += dynamic_cast<const PauseNotice*>(a.get()) && !a->killed;
  return n;
}
}  // namespace

TEST(PauseNotice, ShowsOverTheScreenItLeftOnEveryDeviceAndGoesAtOnceOnTheReturn) {
  for (const char* profile : {"phone", "iphone5", "ipad", "ipad-retina", "kindle-fire", "nook-color"}) {
    SCOPED_TRACE(profile);
    const DeviceModel* m = FindDeviceModel(profile);
    ScreensGame s(TestDevice(m->model, m->screenW, m->screenH));
    Game& g = s.g;
    s.PastSplash();
    s.t.RunFrames(2);
    const int stageBefore = g.display.Stage().NumChildren();
    EXPECT_FALSE(s.Dump()["show"]["paused"].AsBool(true));

    ShowPauseNotice(g, true);
    ShowPauseNotice(g, true);  // told twice, shown once
    EXPECT_EQ(LiveNotices(g), 1);
    JsonValue show = s.Dump()["show"];
    EXPECT_EQ(show["name"].AsString(), "menu");  // the screen it left stays under it
    EXPECT_TRUE(show["paused"].AsBool());
    EXPECT_EQ(show["pauseNotice"]["title"].AsString(), "PAUSED");
    EXPECT_EQ(show["pauseNotice"]["hint"].AsString(), "tap or click to go on");

    // Above everything, the whole visible screen darkened, the two lines on it, apart and centred.
    const PauseNotice* n = ShownPauseNotice(g);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(g.display.Stage().Child(g.display.Stage().NumChildren()), n->group);
    const ScreenRect& sr = g.profile.screen;
    const Rect screen{sr.x0, sr.y0, sr.width, sr.height};
    const Rect shade = ScreenBox(*n->shade);
    EXPECT_NEAR(shade.x, screen.x, 1e-6);
    EXPECT_NEAR(shade.y, screen.y, 1e-6);
    EXPECT_NEAR(shade.w, screen.w, 1e-6);
    EXPECT_NEAR(shade.h, screen.h, 1e-6);
    EXPECT_GT(n->shade->alpha, 0.3);
    // The panel near the top with the hint on it under its lettering, both centred, and the
    // shade dark enough that the panel is what the eye goes to.
    const Rect panel = ScreenBox(*n->panel), hint = ScreenBox(*n->hint->group);
    EXPECT_TRUE(Inside(panel, screen));
    EXPECT_TRUE(Inside(hint, panel));
    EXPECT_GT(hint.y, panel.y + panel.h / 2);
    EXPECT_LT(panel.y + panel.h, sr.centery);
    // (the panel's shadow falls to its lower right)
    for (const Rect& r : {panel, hint}) EXPECT_NEAR(r.x + r.w / 2, sr.centerx, 1.0 + g.profile.hdmod);
    EXPECT_GE(n->shade->alpha, 0.6);
    EXPECT_LE(n->shade->alpha, 0.7);

    // The return hides it before anything more is drawn; the next frame takes it away.
    ShowPauseNotice(g, false);
    EXPECT_FALSE(s.Dump()["show"]["paused"].AsBool(true));
    EXPECT_FALSE(n->group->IsShown());
    s.t.RunFrames(1);
    EXPECT_EQ(LiveNotices(g), 0);
    EXPECT_EQ(g.display.Stage().NumChildren(), stageBefore);
    ShowPauseNotice(g, false);  // a return without a pause does nothing
    EXPECT_EQ(LiveNotices(g), 0);
  }
}

TEST(PauseNotice, ItsPanelKeepsClearOfAStoryDialogsTextOnEveryDevice) {
  for (const char* profile : {"phone", "iphone5", "ipad-retina", "nook-color"}) {
    SCOPED_TRACE(profile);
    const DeviceModel* m = FindDeviceModel(profile);
    ScreensGame s(TestDevice(m->model, m->screenW, m->screenH));
    Game& g = s.g;
    s.PastSplash();
    s.StartArea(1);
    Dialog* d = NewDialog(g, 1);  // its first line has three text lines
    s.t.RunFrames(1);
    ShowPauseNotice(g, true);
    const PauseNotice* n = ShownPauseNotice(g);
    ASSERT_NE(n, nullptr);
    EXPECT_FALSE(Overlap(ScreenBox(*n->panel), ScreenBox(*d->text->group)));
    EXPECT_FALSE(Overlap(ScreenBox(*n->hint->group), ScreenBox(*d->text->group)));
    EXPECT_FALSE(Overlap(ScreenBox(*n->zibb), ScreenBox(*d->text->group)));
    EXPECT_TRUE(n->zibb->IsShown());
  }
}

TEST(PauseNotice, ShowsOverARoundInPlayAndTheRoundGoesOnFromWhereItWas) {
  ScreensGame s;
  Game& g = s.g;
  s.PastSplash();
  s.StartArea(1);
  s.t.RunFrames(30);
  const double gtime = g.gtime;
  const size_t cars = Traffic(g).cars.size();
  ShowPauseNotice(g, true);
  EXPECT_TRUE(s.Dump()["show"]["paused"].AsBool());
  // Showing and hiding the notice runs no frame: the game's clock and its traffic wait.
  ShowPauseNotice(g, false);
  EXPECT_EQ(g.gtime, gtime);
  EXPECT_EQ(Traffic(g).cars.size(), cars);
  s.t.RunFrames(1);
  EXPECT_GT(g.gtime, gtime);
}
