// The tray, the drag, the drop button and the fall.
#include <gtest/gtest.h>

#include <cmath>

#include "objects/InstallObjects.h"
#include "objects/ObjectsState.h"
#include "objects/ObjectsTuning.h"
#include "platform/Group.h"
#include "tests/objects/ObjectsField.h"
#include "tests/support/ScreenBox.h"

TEST(PropTray, BoxesLieInARowAlongTheBottomOfTheVisibleScreen) {
  // The iPad's screen is letterboxed: the visible rectangle reaches beyond the content.
  for (const DeviceInfo& d : {TestDevice(), TestDevice("iPad", 2048, 1536), TestDevice("Android", 480, 320)}) {
    ObjectsField f(d);
    const DeviceProfile& p = f.g.profile;
    SCOPED_TRACE(d.model);
    for (int n = 0; n < TraySize; ++n) {
      Prop* prop = NewProp(f.g, prop_rock);
      EXPECT_DOUBLE_EQ(prop->box->x, p.screen.x0 + (30 + 50 * n) * p.hdmodx);
      EXPECT_DOUBLE_EQ(prop->box->y, p.screen.y1 - 30 * p.hdmody);
      EXPECT_EQ(prop->icon->x, prop->box->x);
      EXPECT_EQ(prop->icon->y, prop->box->y);
    }
    EXPECT_DOUBLE_EQ(Objects(f.g).props.back()->box->x, p.screen.x0 + 230 * p.hdmodx);
  }
}

TEST(PropTray, DraggingFartherThanTheThresholdStartsTheFadeForGood) {
  struct Case {
    const char* what;
    double distance;  // base units, straight out to the upper right
    bool back;        // brought back onto the box afterwards
    bool fades;
  } cases[] = {
      {"a short drag", 10, false, false},
      {"exactly the threshold", 25, false, false},
      {"just beyond", 25.01, false, true},
      {"far, then back onto the box", 200, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ObjectsField f;
    Prop* p = NewProp(f.g, prop_rock);
    const double x0 = p->box->x, y0 = p->box->y;
    const double d = c.distance * f.hdmod() / std::sqrt(2.0);
    // Grab the icon off its centre: the drag is relative, the icon never jumps to the finger.
    f.Drag(x0 + 3, y0 - 2, d, -d, 5, false);
    EXPECT_NEAR(p->icon->x, x0 + d, 1e-9);
    EXPECT_NEAR(p->icon->y, y0 - d, 1e-9);
    if (c.back) f.TouchAt(TouchPhase::Moved, x0 + 3, y0 - 2);
    f.TouchAt(TouchPhase::Ended, x0 + 3, y0 - 2);
    EXPECT_EQ(p->fading, c.fades);
    f.Run(1);
    EXPECT_EQ(p->box->alpha < 1, c.fades);
    // Lifted, the icon no longer follows the finger.
    const double x = p->icon->x;
    f.TouchAt(TouchPhase::Began, 100, 100);
    f.TouchAt(TouchPhase::Moved, 0, 0);
    EXPECT_EQ(p->icon->x, x);
  }
}

TEST(PropTray, EachFingerDragsOneObjectAndTheDropEndsADrag) {
  ObjectsField f;
  Prop* a = NewProp(f.g, prop_rock);
  Prop* b = NewProp(f.g, prop_egg);
  Prop* c = NewProp(f.g, prop_nails);
  // a and then b are left on the same spot: b, made later, lies on top.
  f.Place(a, 500, 200);
  f.Place(b, 500, 200);
  f.Drag(500, 200, 100, -50);
  EXPECT_DOUBLE_EQ(b->icon->x, 600);
  EXPECT_DOUBLE_EQ(a->icon->x, 500);  // the one underneath stays put
  // Two fingers at once drag two objects, each by its own finger's way.
  f.TouchAt(TouchPhase::Began, a->icon->x, a->icon->y, 1);
  f.TouchAt(TouchPhase::Began, c->icon->x, c->icon->y, 2);
  const double cx = c->icon->x, cy = c->icon->y;
  f.TouchAt(TouchPhase::Moved, 520, 180, 1);
  f.TouchAt(TouchPhase::Moved, cx + 200, cy - 150, 2);
  EXPECT_DOUBLE_EQ(a->icon->x, 520);
  EXPECT_DOUBLE_EQ(a->icon->y, 180);
  EXPECT_DOUBLE_EQ(c->icon->x, cx + 200);
  EXPECT_DOUBLE_EQ(c->icon->y, cy - 150);
  f.TouchAt(TouchPhase::Ended, 520, 180, 1);
  // Finger 2 still holds c when the drop comes: c falls where it is and no longer follows.
  f.Run(17);
  DropButton* button = f.Button();
  ASSERT_NE(button, nullptr);
  f.TouchAt(TouchPhase::Began, button->clip->x, button->clip->y, 3);
  EXPECT_FALSE(c->Dragged());
  f.TouchAt(TouchPhase::Moved, cx, cy, 2);
  EXPECT_DOUBLE_EQ(c->icon->x, cx + 200);
}

TEST(PropTray, AFingerDraggingAnObjectAcrossTheDropButtonDropsNothing) {
  // In areas 4 and 5 the fifth tray box lies under the drop button: the last object, dragged
  // slowly upward, is still under the finger when its box has faded and the button comes.
  ObjectsField f;
  std::vector<Prop*> props;
  for (int id : {prop_rock, prop_egg, prop_nails, prop_oil, prop_anvil}) props.push_back(NewProp(f.g, id));
  for (size_t i = 0; i < 4; ++i) f.Place(props[i], 200 + 150.0 * static_cast<double>(i), 200);
  const double x0 = props[4]->icon->x, y0 = props[4]->icon->y;
  f.TouchAt(TouchPhase::Began, x0, y0);
  double y = y0;
  int framesOverTheButton = 0;
  for (int frame = 0; frame < 70; ++frame) {
    y -= 2;
    f.TouchAt(TouchPhase::Moved, x0, y);
    f.Run(1);
    if (const DropButton* b = f.Button(); b && ScreenBox(*b->clip).Contains(x0, y)) ++framesOverTheButton;
  }
  EXPECT_GT(framesOverTheButton, 3);
  f.TouchAt(TouchPhase::Ended, x0, y);
  EXPECT_DOUBLE_EQ(props[4]->icon->y, y);
  EXPECT_FALSE(f.g.dropped);
  for (const Prop* p : props) EXPECT_TRUE(p->ready && !p->dropping);
  // The button is still there for a finger of its own, a slide onto it included.
  const DropButton* b = f.Button();
  ASSERT_NE(b, nullptr);
  f.TouchAt(TouchPhase::Began, 0, 0, 1);
  f.TouchAt(TouchPhase::Moved, b->clip->x, b->clip->y, 1);
  EXPECT_TRUE(f.g.dropped);
}

TEST(PropTray, OneDropButtonInTheFrameTheLastTrayBoxFades) {
  ObjectsField f;
  int hintOffs = 0;
  // Stands in for the tutorial: notes what the objects switch.
  f.g.entries.showDragHint = [&hintOffs](bool on) { hintOffs += on ? 0 : 1; };
  Prop* a = NewProp(f.g, prop_rock);
  Prop* b = NewProp(f.g, prop_egg);
  Prop* c = NewProp(f.g, prop_nails);
  f.Place(a, 300, 200);
  f.Run(5);
  f.Place(c, 500, 200);  // the third box starts fading before the second
  f.Run(5);
  f.Place(b, 700, 200);
  // a faded out after 16 frames, c after 16 more than its start; b's box is the last to go.
  int frames = 0;
  while (!b->ready && frames < 40) {
    EXPECT_EQ(f.Button(), nullptr) << "frame " << frames;
    f.Run(1);
    ++frames;
  }
  EXPECT_EQ(frames, 16);  // a tray box takes 16 frames to fade
  EXPECT_TRUE(a->ready && c->ready);
  EXPECT_NE(f.Button(), nullptr);
  EXPECT_EQ(hintOffs, 1);
  // Dragging again does not bring a second button.
  f.Place(a, 320, 220);
  f.Run(20);
  EXPECT_EQ(f.Count([](Actor* x) { return dynamic_cast<DropButton*>(x) != nullptr; }), 1);
  EXPECT_EQ(hintOffs, 1);
}

TEST(PropTray, TheDropButtonDropsEverythingSetsTheRoundTimersAndWhistlesOnce) {
  ObjectsField f;
  const std::vector<Prop*> props = f.PlaceAll({prop_rock, prop_oil});
  Prop* a = props[0];
  Prop* b = props[1];
  DropButton* button = f.Button();
  ASSERT_NE(button, nullptr);
  EXPECT_DOUBLE_EQ(button->clip->x, f.g.profile.W / 2);
  EXPECT_DOUBLE_EQ(button->clip->y, f.g.profile.H * 0.75);
  f.mixer->ClearPlays();
  // A finger sliding onto it is enough; a second event before it goes does nothing more.
  const double t0 = f.g.gtime;
  f.TouchAt(TouchPhase::Began, 5, 5);
  f.TouchAt(TouchPhase::Moved, button->clip->x, button->clip->y);
  f.TouchAt(TouchPhase::Ended, button->clip->x, button->clip->y);
  EXPECT_TRUE(a->dropping && b->dropping);
  EXPECT_TRUE(f.g.dropped);
  EXPECT_TRUE(f.g.showResults);
  EXPECT_DOUBLE_EQ(f.g.nextStopSpawningCars, t0 + 3);
  EXPECT_DOUBLE_EQ(f.g.nextResults, t0 + 9);
  EXPECT_TRUE(f.PlayedFrom({&SoundBank::snd_whistle}));
  f.Run(1);
  EXPECT_EQ(f.Button(), nullptr);
  // Touches on falling props are ignored.
  const double x = a->icon->x;
  f.Drag(a->icon->x, a->icon->y, 100, 0);
  EXPECT_EQ(a->icon->x, x);
}

TEST(PropTray, EveryKindFallsFor25FramesAndLandsInTheLast) {
  for (int id = 1; id <= NumItems; ++id) {
    SCOPED_TRACE(id);
    ObjectsField f;
    Prop* p = f.DropAt(id, 500, 200);
    int frames = 0;
    double lastRotation = p->icon->rotation;
    bool turned = false;
    while (!p->landed && frames < 40) {
      f.Run(1);
      ++frames;
      turned = turned || p->icon->rotation != lastRotation;
      lastRotation = p->icon->rotation;
    }
    EXPECT_EQ(frames, 25);
    EXPECT_DOUBLE_EQ(p->icon->xScale, 0.5);
    EXPECT_LE(std::fabs(p->spin), 50);
    // The tennis balls come down flat; every other kind turns at its own rate.
    EXPECT_EQ(turned, id != prop_tennisBalls && p->spin != 0);
    EXPECT_EQ(id == prop_tennisBalls, p->spin == 0);
    // The landed behaviour ran in the landing frame: its first search is 0.1 s away.
    EXPECT_DOUBLE_EQ(p->nextCheck, TimeAfter(f.g.gtime, 0.1));
  }
}

TEST(PropTray, EveryLandingMarkerLiesUnderEveryObject) {
  // A big object's ring placed beside a small one must not cover it, whichever came first.
  ObjectsField f;
  Prop* rock = NewProp(f.g, prop_rock);
  Prop* tank = NewProp(f.g, prop_propaneTank);
  f.Place(rock, 400, 200);
  f.Place(tank, 420, 200);
  f.Run(1);
  ASSERT_TRUE(rock->ShadowShown() && tank->ShadowShown());
  Group& layer = *f.g.layerUI;
  for (const Prop* marked : {rock, tank}) {
    ASSERT_EQ(marked->shadow->parent(), &layer);
    for (const Prop* p : {rock, tank}) {
      EXPECT_LT(layer.IndexOf(marked->shadow), layer.IndexOf(p->group));
    }
  }
}

TEST(PropTray, AResetRetiresPropsInEveryState) {
  ObjectsField f;
  f.LandAt(prop_nails, 600, 200);  // stays on the road
  NewProp(f.g, prop_rock);
  Prop* fading = NewProp(f.g, prop_egg);
  f.Place(fading, 400, 200);
  ASSERT_EQ(f.Live<Prop>().size(), 3u);
  FlushLevel(f.g);
  EXPECT_TRUE(Objects(f.g).props.empty());
  f.Run(1);
  EXPECT_TRUE(f.Live<Prop>().empty());
}

TEST(PropTray, AResetBeforeTheDropTakesTheDropButtonAway) {
  // Left through the go-back button while the shop still shrinks, after every object was placed:
  // no button may wait on the menu, or in the next round, to drop objects still in the tray.
  ObjectsField f;
  f.PlaceAll({prop_rock, prop_egg});
  ASSERT_NE(f.Button(), nullptr);
  FlushLevel(f.g);
  f.Run(1);
  EXPECT_EQ(f.Button(), nullptr);
  EXPECT_EQ(f.Count([](Actor* a) { return dynamic_cast<DropButton*>(a) != nullptr; }), 0);
  EXPECT_FALSE(f.g.dropped);
}

TEST(PropTray, TheShortcutReadsNamesInAnyCaseIdsAndTheBottlesPlainName) {
  struct Case {
    const char* list;
    std::vector<int> ids;
  } cases[] = {
      {"rock,Balloon,12", {prop_rock, prop_balloon, prop_grenade}},
      {"TENNISBALLS", {prop_tennisBalls}},
      {"moletov,molotov,10", {prop_moletov, prop_moletov, prop_moletov}},
  };
  for (const Case& c : cases) {
    std::vector<int> ids;
    std::string error;
    EXPECT_TRUE(ParsePropList(c.list, ids, error)) << c.list << ": " << error;
    EXPECT_EQ(ids, c.ids) << c.list;
  }
}

TEST(PropTray, TheShortcutFillsTheTrayAtEveryRoundStartInsteadOfTheShop) {
  ObjectsField f;
  std::vector<int> ids;
  std::string error;
  ASSERT_TRUE(ParsePropList("rock,Balloon,12", ids, error)) << error;
  InstallPropShortcut(f.g, ids);
  int shopsOpened = 0;
  f.g.entries.openRoundScreen = [&shopsOpened] { ++shopsOpened; };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ResetLevel(f.g);
    f.Run(1);
    ASSERT_EQ(Objects(f.g).props.size(), 3u);
    EXPECT_EQ(Objects(f.g).props[0]->type->index, prop_rock);
    EXPECT_EQ(Objects(f.g).props[1]->type->index, prop_balloon);
    EXPECT_EQ(Objects(f.g).props[2]->type->index, prop_grenade);
    EXPECT_EQ(shopsOpened, 0);
    EXPECT_EQ(f.Live<Prop>().size(), 3u);  // the last round's props are gone
  }
}

// The touch rule with the objects: fingers on an object placed at (500, 200), a second one placed
// at (800, 200), the drop button up at (568, 480), and (0, 0), where nothing listens. Each case
// plays its touches and says where the first object ends and whether the objects were dropped.
TEST(PropTray, OneFingerDragsOneObjectAndOnlyAFreeFingerDrops) {
  constexpr TouchPhase B = TouchPhase::Began, M = TouchPhase::Moved, E = TouchPhase::Ended, C = TouchPhase::Cancelled;
  struct Step {
    int finger;
    TouchPhase phase;
    double x, y;
  };
  const struct Case {
    const char* what;
    std::vector<Step> steps;
    double x, y;  ///< where the first object ends
    bool dropped;
  } cases[] = {
      {"a second finger on a held object takes it on; the first moves it no more",
       {{1, B, 500, 200}, {1, M, 510, 200}, {2, B, 510, 200}, {2, M, 560, 220}, {1, M, 600, 100}, {2, E, 560, 220},
        {1, M, 700, 100}, {1, E, 700, 100}},
       560, 220, false},
      {"a dragging finger carries its object across the drop button",
       {{1, B, 500, 200}, {1, M, 568, 480}, {1, M, 570, 500}, {1, E, 570, 500}}, 570, 500, false},
      {"a free finger sliding onto the drop button drops, while another drags",
       {{1, B, 500, 200}, {1, M, 520, 210}, {2, B, 0, 0}, {2, M, 568, 480}, {1, M, 700, 300}}, 520, 210, true},
      {"a finger that leaves the screen ends its drag where it was",
       {{1, B, 500, 200}, {1, M, 530, 190}, {1, C, 530, 190}, {1, M, 700, 300}}, 530, 190, false},
      {"a finger that presses anew without lifting lets go of its object",
       {{1, B, 500, 200}, {1, M, 520, 200}, {1, B, 0, 0}, {1, M, 525, 200}}, 520, 200, false},
      {"a finger that presses anew on the drop button without lifting drops",
       {{1, B, 500, 200}, {1, M, 520, 200}, {1, B, 568, 480}}, 520, 200, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ObjectsField f;
    Prop* a = NewProp(f.g, prop_rock);
    Prop* b = NewProp(f.g, prop_egg);
    f.Place(a, 500, 200);
    f.Place(b, 800, 200);
    f.Run(17);
    const DropButton* button = f.Button();
    ASSERT_NE(button, nullptr);
    ASSERT_DOUBLE_EQ(button->clip->x, 568);
    ASSERT_DOUBLE_EQ(button->clip->y, 480);
    for (const Step& s : c.steps) f.TouchAt(s.phase, s.x, s.y, s.finger);
    EXPECT_DOUBLE_EQ(a->icon->x, c.x);
    EXPECT_DOUBLE_EQ(a->icon->y, c.y);
    EXPECT_DOUBLE_EQ(b->icon->x, 800);
    EXPECT_EQ(f.g.dropped, c.dropped);
    EXPECT_EQ(a->dropping, c.dropped);
    if (c.dropped) {
      EXPECT_FALSE(a->Dragged());
    }
  }
}
