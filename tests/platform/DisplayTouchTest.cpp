#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Image.h"
#include "platform/Texture.h"

namespace {
struct Scene {
  Display display{480, 320};
  std::unique_ptr<Texture> tex = Texture::Solid(40, 40, 0xffffffff);
  std::vector<std::string> log;
  // A 40 × 40 image centred on (x, y) that logs touches and consumes them when asked.
  Image* Listener(const std::string& name, double x, double y, bool consume, Group* parent = nullptr) {
    Image* img = display.NewImage(*tex, parent);
    img->x = x;
    img->y = y;
    img->touchListener = [this, name, consume](const TouchEvent& ev) {
      log.push_back(name + ":" + TouchPhaseName(ev.phase));
      return consume;
    };
    return img;
  }
  TouchEvent At(double x, double y, TouchPhase ph = TouchPhase::Began, int id = 0) {
    TouchEvent ev;
    ev.x = x;
    ev.y = y;
    ev.phase = ph;
    ev.id = id;
    return ev;
  }
};
}  // namespace

TEST(DisplayTouch, TopmostFirstDownwardsUntilConsumed) {
  struct Case {
    const char* what;
    bool bottomConsumes, topConsumes;
    double x;
    std::vector<std::string> expected;
    bool consumed;
  } cases[] = {
      {"top consumes", true, true, 100, {"top:began"}, true},
      {"top passes on", true, false, 100, {"top:began", "bottom:began"}, true},
      {"nobody consumes", false, false, 100, {"top:began", "bottom:began"}, false},
      {"only bottom under the point", false, true, 75, {"bottom:began"}, false},
      {"nothing under the point", true, true, 300, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    s.Listener("bottom", 90, 100, c.bottomConsumes);
    s.Listener("top", 110, 100, c.topConsumes);  // overlaps x 90..130 with bottom's 70..110
    EXPECT_EQ(s.display.DispatchTouch(s.At(c.x, 100)), c.consumed);
    EXPECT_EQ(s.log, c.expected);
  }
}

TEST(DisplayTouch, HiddenObjectsAndHiddenGroupsGetNothing) {
  Scene s;
  Group* g = s.display.NewGroup();
  s.Listener("inside", 100, 100, true, g);
  Image* lone = s.Listener("lone", 200, 100, true);
  g->isVisible = false;
  lone->isVisible = false;
  EXPECT_FALSE(s.display.DispatchTouch(s.At(100, 100)));
  EXPECT_FALSE(s.display.DispatchTouch(s.At(200, 100)));
  EXPECT_TRUE(s.log.empty());
}

TEST(DisplayTouch, RemovingAListenerDuringDispatchSkipsItSafely) {
  Scene s;
  Image* bottom = s.Listener("bottom", 100, 100, false);
  Image* top = s.Listener("top", 100, 100, false);
  top->touchListener = [&](const TouchEvent&) {
    s.log.push_back("top");
    bottom->RemoveSelf();
    top->RemoveSelf();  // an object may remove itself from its own handler
    return false;
  };
  EXPECT_FALSE(s.display.DispatchTouch(s.At(100, 100)));
  EXPECT_EQ(s.log, (std::vector<std::string>{"top"}));
  EXPECT_EQ(s.display.Buried(), 2u);
  s.display.Collect();
  EXPECT_EQ(s.display.Stage().NumChildren(), 0);
  EXPECT_FALSE(s.display.DispatchTouch(s.At(100, 100)));
}

TEST(DisplayTouch, AListenerAddedDuringDispatchWaitsForTheNextEvent) {
  Scene s;
  Image* a = s.Listener("a", 100, 100, false);
  a->touchListener = [&](const TouchEvent&) {
    s.log.push_back("a");
    if (s.log.size() == 1) s.Listener("late", 100, 100, true);
    return false;
  };
  EXPECT_FALSE(s.display.DispatchTouch(s.At(100, 100)));
  EXPECT_TRUE(s.display.DispatchTouch(s.At(100, 100)));
  EXPECT_EQ(s.log, (std::vector<std::string>{"a", "late:began"}));
}

TEST(DisplayTree, InsertPositionsSizesAndTransforms) {
  Scene s;
  Group* g = s.display.NewGroup();
  Image* i1 = s.display.NewImage(*s.tex, g);
  Image* i2 = s.display.NewImage(*s.tex, g);
  Image* i3 = s.display.NewImage(*s.tex);
  g->Insert(2, i3);  // from the stage into the middle of g
  EXPECT_EQ(g->IndexOf(i1), 1);
  EXPECT_EQ(g->IndexOf(i3), 2);
  EXPECT_EQ(g->IndexOf(i2), 3);
  EXPECT_EQ(i3->parent(), g);
  // Size without the object's own scale; a group's size is its contents' extent.
  i1->xScale = 3;
  EXPECT_EQ(i1->Width(), 40);
  i2->x = 100;
  EXPECT_DOUBLE_EQ(g->Width(), 40 * 3 / 2.0 + 100 + 20);
  // Rotation turns about the reference point: the centre of an image by default.
  Image* r = s.display.NewImage(*s.tex);
  r->x = 50;
  r->y = 50;
  r->rotation = 90;
  double wx, wy;
  r->WorldTransform().Apply(20, 20, wx, wy);  // the image's centre
  EXPECT_NEAR(wx, 50, 1e-9);
  EXPECT_NEAR(wy, 50, 1e-9);
  r->WorldTransform().Apply(40, 20, wx, wy);  // the middle of its right edge, turned to point down
  EXPECT_NEAR(wx, 50, 1e-9);
  EXPECT_NEAR(wy, 70, 1e-9);
}

// Listeners with a reach answer just off their pictures, where no other target lies: two 40 × 40
// buttons with a reach of 60, and a plain 40 × 40 target without one.
TEST(DisplayTouch, ASmallListenerAnswersInABandAroundItsPictureButNeverOverAnotherTarget) {
  struct Case {
    const char* what;
    double x, y;
    std::vector<std::string> expected;
  } cases[] = {
      {"on the picture", 100, 100, {"a:began"}},
      {"just off it, in its band", 100, 128, {"a:began"}},
      {"beyond the band", 100, 131, {}},
      {"in the gap between two bands, nearer the first", 127, 100, {"a:began"}},
      {"in the gap, nearer the second", 128, 100, {"b:began"}},
      {"the plain target's own picture, inside the band's reach", 100, 71, {"plain:began"}},
      {"just past the plain target's picture", 100, 73, {"a:began"}},
      {"at the screen's top, the band grows downwards", 300, 55, {"edge:began"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    s.Listener("a", 100, 100, true)->hitReach = 60;
    s.Listener("b", 155, 100, true)->hitReach = 60;  // 15 apart from a: each band stops at 127.5
    s.Listener("plain", 100, 52, true);              // its picture ends at y 72, inside a's band
    s.Listener("edge", 300, 20, true)->hitReach = 60;  // from y 0 to 40: its band runs to y 60
    s.display.DispatchTouch(s.At(c.x, c.y));
    EXPECT_EQ(s.log, c.expected);
  }
  Scene s;
  Image* a = s.Listener("a", 100, 100, true);
  a->hitReach = 60;
  s.Listener("b", 155, 100, true)->hitReach = 60;
  s.Listener("plain", 100, 52, true);
  const Rect r = s.display.HitArea(*a);
  EXPECT_DOUBLE_EQ(r.x, 70);
  EXPECT_DOUBLE_EQ(r.x + r.w, 127.5);
  EXPECT_DOUBLE_EQ(r.y, 72);
  EXPECT_DOUBLE_EQ(r.y + r.h, 130);
  a->isVisible = false;
  EXPECT_TRUE(s.display.HitArea(*a).Empty());
}

TEST(DisplayTouch, APictureUnderTheFingerGoesBeforeABandOverIt) {
  Scene s;
  s.Listener("low", 100, 140, true);                 // drawn first, y 120 to 160
  s.Listener("button", 100, 100, true)->hitReach = 100;  // drawn over it, band y 50 to 150
  s.display.DispatchTouch(s.At(100, 125));
  EXPECT_EQ(s.log, std::vector<std::string>{"low:began"});
}
