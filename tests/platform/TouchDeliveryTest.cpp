// The one rule by which touches reach the game: live touches from screen pixels, fingers followed
// from their press, a move or release without a press dropped, a finger that an object holds
// given to that object alone, the display's listeners for the others, and the global listener
// for what they leave.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Image.h"
#include "platform/Texture.h"
#include "platform/TouchDelivery.h"

namespace {
using Outcome = TouchDelivery::Outcome;

struct Field {
  Display display{480, 320};
  TouchDelivery touches{display, DeviceInfo{}};
  std::unique_ptr<Texture> tex = Texture::Solid(40, 40, 0xffffffff);
  std::vector<std::string> log;  // "who:phase x,y from x0,y0 #finger"
  Image* button = nullptr;
  Field() {
    // A 40 × 40 button at (100, 100) that consumes what it gets.
    button = display.NewImage(*tex);
    button->x = 100;
    button->y = 100;
    button->touchListener = [this](const TouchEvent& ev) { return Log("button", ev), true; };
  }
  bool Log(const std::string& who, const TouchEvent& ev) {
    log.push_back(who + ":" + TouchPhaseName(ev.phase) + " " + std::to_string(static_cast<int>(ev.x)) + "," +
                  std::to_string(static_cast<int>(ev.y)) + " from " + std::to_string(static_cast<int>(ev.xStart)) +
                  "," + std::to_string(static_cast<int>(ev.yStart)) + " #" + std::to_string(ev.id));
    return true;
  }
  Outcome At(TouchPhase phase, double x, double y, int finger = 0) {
    return touches.Deliver(phase, x, y, finger, [this](const TouchEvent& ev) { Log("global", ev); });
  }
  /// A 40 × 40 picture centred on (x, y) that logs what it hears by name, passes it on, and takes
  /// hold of every finger that presses it (unless the finger already holds something).
  Image* Grabber(const std::string& name, double x, double y, Group* parent = nullptr) {
    Image* img = display.NewImage(*tex, parent);
    img->x = x;
    img->y = y;
    img->touchListener = [this, name, img](const TouchEvent& ev) {
      const bool took = ev.phase == TouchPhase::Began && touches.Hold(*img, ev.id);
      log.push_back(name + ":" + TouchPhaseName(ev.phase) + " #" + std::to_string(ev.id) + (took ? " took" : ""));
      return false;
    };
    return img;
  }
};
}  // namespace

TEST(TouchDelivery, FollowsEachFingerFromItsPressAndDropsWhatHasNoPress) {
  Field f;
  // A move and a release of a finger that never pressed reach nobody.
  EXPECT_EQ(f.At(TouchPhase::Moved, 100, 100), Outcome::Dropped);
  EXPECT_EQ(f.At(TouchPhase::Ended, 100, 100), Outcome::Dropped);
  EXPECT_TRUE(f.log.empty());
  // Finger 0 presses on the button, finger 3 away from it; each move carries its own start.
  EXPECT_EQ(f.At(TouchPhase::Began, 100, 100), Outcome::Consumed);
  EXPECT_EQ(f.At(TouchPhase::Began, 300, 200, 3), Outcome::Unconsumed);
  EXPECT_EQ(f.At(TouchPhase::Moved, 400, 250, 3), Outcome::Unconsumed);
  EXPECT_EQ(f.At(TouchPhase::Moved, 105, 95, 0), Outcome::Consumed);
  EXPECT_TRUE(f.touches.Down(0) && f.touches.Down(3));
  // A release lifts the finger: its next move is dropped; a cancel lifts as well.
  EXPECT_EQ(f.At(TouchPhase::Ended, 105, 95), Outcome::Consumed);
  EXPECT_EQ(f.At(TouchPhase::Moved, 110, 100), Outcome::Dropped);
  EXPECT_EQ(f.At(TouchPhase::Cancelled, 400, 250, 3), Outcome::Unconsumed);
  EXPECT_FALSE(f.touches.Down(0) || f.touches.Down(3));
  const std::vector<std::string> expected = {
      "button:began 100,100 from 100,100 #0", "global:began 300,200 from 300,200 #3",
      "global:moved 400,250 from 300,200 #3", "button:moved 105,95 from 100,100 #0",
      "button:ended 105,95 from 100,100 #0",  "global:cancelled 400,250 from 300,200 #3",
  };
  EXPECT_EQ(f.log, expected);
}

TEST(TouchDelivery, CancelsEveryFingerDownAtItsLastPlaceInsteadOfWhatWaits) {
  Field f;
  f.At(TouchPhase::Began, 10, 10, 1);
  f.At(TouchPhase::Began, 20, 20, 5);
  f.At(TouchPhase::Moved, 30, 40, 5);
  f.At(TouchPhase::Began, 50, 50, 7);
  f.At(TouchPhase::Ended, 50, 50, 7);
  f.touches.FromScreen(TouchPhase::Began, 200, 200, 9);  // came while the program went away
  f.touches.CancelFingersDown();
  const std::vector<FingerTouch> cancels = f.touches.TakeWaiting();
  ASSERT_EQ(cancels.size(), 2u);
  EXPECT_EQ(cancels[0].finger, 1);
  EXPECT_EQ(cancels[1].finger, 5);
  EXPECT_EQ(cancels[1].x, 30);
  EXPECT_EQ(cancels[1].y, 40);
  for (const FingerTouch& c : cancels) {
    EXPECT_EQ(c.phase, TouchPhase::Cancelled);
    EXPECT_EQ(f.touches.Deliver(c, nullptr), Outcome::Unconsumed);
  }
  f.touches.CancelFingersDown();
  EXPECT_FALSE(f.touches.Waiting());
}

// Screen pixels to content units, on a screen whose content is letterboxed into it (a 1024 × 600
// screen showing 480 × 320: 1.875 pixels a unit, bands of 62 pixels left and right): a finger that
// has pressed stays on the screen whatever it does, at its edge once past it; a press out beyond
// it is left where it is (it touches nothing there). Kept to a thousandth.
TEST(TouchDelivery, ALiveTouchIsHeldAtTheScreensEdgesAndKeptToAThousandth) {
  Display display{480, 320};
  DeviceInfo wide;
  wide.screenW = 1024;
  wide.screenH = 600;
  TouchDelivery touches{display, wide};
  const auto content = [](double px, double py) { return std::pair{px / 1.875 - 62 / 1.875, py / 1.875}; };
  const struct Case {
    const char* what;
    TouchPhase phase;
    double px, py;  ///< where the finger is, screen pixels
    double hx, hy;  ///< where it is taken to be, screen pixels
  } cases[] = {
      {"inside", TouchPhase::Moved, 375, 330, 375, 330},
      {"in a band, inside the screen", TouchPhase::Moved, 20, 330, 20, 330},
      {"on the top left corner", TouchPhase::Moved, 0, 0, 0, 0},
      {"on the bottom right corner", TouchPhase::Ended, 1024, 600, 1024, 600},
      {"past the top", TouchPhase::Moved, 375, -50, 375, 0},
      {"past the bottom", TouchPhase::Cancelled, 375, 900, 375, 600},
      {"far past the left", TouchPhase::Moved, -1e9, 330, 0, 330},
      {"past the right and the bottom", TouchPhase::Ended, 5000, 601, 1024, 600},
      {"a press inside", TouchPhase::Began, 375, 330, 375, 330},
      {"a press past the top", TouchPhase::Began, 375, -30, 375, -30},
      {"a press past the right", TouchPhase::Began, 1100, 330, 1100, 330},
      {"a third of a pixel", TouchPhase::Moved, 100.333333, 1, 100.333333, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    touches.FromScreen(c.phase, c.px, c.py, 4);
    ASSERT_TRUE(touches.Waiting());
    const std::vector<FingerTouch> got = touches.TakeWaiting();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].phase, c.phase);
    EXPECT_EQ(got[0].finger, 4);
    const auto [x, y] = content(c.hx, c.hy);
    EXPECT_DOUBLE_EQ(got[0].x, std::round(x * 1000) / 1000);
    EXPECT_DOUBLE_EQ(got[0].y, std::round(y * 1000) / 1000);
    EXPECT_FALSE(touches.Waiting());
  }
}

// Who holds a finger: two pictures on one spot ("top" drawn over "low") and one beside them
// ("far"), each taking hold of a finger that presses it. Each case is a sequence of touches; the
// log says who heard what, and who took hold.
TEST(TouchDelivery, AFingerHoldsOneObjectWhichAloneHearsItUntilItLifts) {
  struct Step {
    TouchPhase phase;
    double x;
    int finger;
  };
  constexpr TouchPhase B = TouchPhase::Began, M = TouchPhase::Moved, E = TouchPhase::Ended, C = TouchPhase::Cancelled;
  const struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<std::string> heard;
  } cases[] = {
      {"one finger takes the top one only, and carries it over the other",
       {{B, 200, 1}, {M, 300, 1}, {E, 300, 1}, {B, 300, 2}},
       {"top:began #1 took", "low:began #1", "top:moved #1", "top:ended #1", "far:began #2 took"}},
      {"a second finger on a held object holds it too; both are heard by it alone",
       {{B, 200, 1}, {B, 200, 2}, {M, 300, 1}, {M, 300, 2}, {E, 300, 2}, {M, 300, 1}, {E, 300, 1}},
       {"top:began #1 took", "low:began #1", "top:began #2 took", "low:began #2", "top:moved #1", "top:moved #2",
        "top:ended #2", "top:moved #1", "top:ended #1"}},
      {"a lifted finger is free: its next press goes where it lands",
       {{B, 300, 1}, {C, 200, 1}, {B, 200, 1}},
       {"far:began #1 took", "far:cancelled #1", "top:began #1 took", "low:began #1"}},
      {"a finger that presses anew without lifting is free again",
       {{B, 300, 3}, {B, 200, 3}, {M, 300, 3}},
       {"far:began #3 took", "top:began #3 took", "low:began #3", "top:moved #3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Field f;
    f.Grabber("far", 300, 200);
    f.Grabber("low", 200, 200);
    f.Grabber("top", 200, 200);
    for (const Step& s : c.steps) {
      f.At(s.phase, s.x, 200, s.finger);
      std::erase_if(f.log, [](const std::string& line) { return line.rfind("global:", 0) == 0; });
    }
    EXPECT_EQ(f.log, c.heard);
    // A finger that has lifted holds nothing.
    for (int finger : {1, 2, 3}) {
      if (!f.touches.Down(finger)) {
        EXPECT_EQ(f.touches.Holder(finger), nullptr);
      }
    }
  }
}

TEST(TouchDelivery, AnObjectFollowsTheFingerThatTookItLastAndLetsGoOfThatOne) {
  Field f;
  Image* a = f.Grabber("a", 200, 200);
  Image* b = f.Grabber("b", 300, 200);
  f.At(TouchPhase::Began, 200, 200, 1);
  EXPECT_EQ(f.touches.FingerOf(*a), 1);
  f.At(TouchPhase::Began, 200, 200, 2);
  EXPECT_EQ(f.touches.FingerOf(*a), 2);
  // A finger that holds one object cannot take another.
  EXPECT_FALSE(f.touches.Hold(*b, 2));
  EXPECT_EQ(f.touches.FingerOf(*b), -1);
  // Finger 2 lifts: a follows no finger, though finger 1 still holds it.
  f.At(TouchPhase::Ended, 200, 200, 2);
  EXPECT_EQ(f.touches.FingerOf(*a), -1);
  EXPECT_EQ(f.touches.Holder(1), a);
  // Letting go frees the followed finger only.
  f.At(TouchPhase::Began, 200, 200, 3);
  f.touches.LetGo(*a);
  EXPECT_EQ(f.touches.Holder(3), nullptr);
  EXPECT_EQ(f.touches.Holder(1), a);
  f.log.clear();
  f.At(TouchPhase::Moved, 300, 200, 3);
  f.At(TouchPhase::Moved, 300, 200, 1);
  EXPECT_EQ(f.log, (std::vector<std::string>{"b:moved #3", "global:moved 300,200 from 200,200 #3", "a:moved #1",
                                             "global:moved 300,200 from 200,200 #1"}));
}

TEST(TouchDelivery, AHolderThatCannotHearLeavesTheTouchToTheGlobalListenerAlone) {
  Field f;
  Image* a = f.Grabber("a", 300, 200);
  f.At(TouchPhase::Began, 300, 200, 1);
  a->isVisible = false;
  f.log.clear();
  // Neither the hidden holder nor the button under the finger hears it.
  EXPECT_EQ(f.At(TouchPhase::Moved, 100, 100, 1), Outcome::Unconsumed);
  EXPECT_EQ(f.log, (std::vector<std::string>{"global:moved 100,100 from 300,200 #1"}));
}

// A holder that leaves the display tree, itself or with a group that holds it, lets go at once:
// the finger is free (a sanitized build catches a holder kept past its collection).
TEST(TouchDelivery, AHolderRemovedFromTheTreeLetsGo) {
  for (bool withItsGroup : {false, true}) {
    SCOPED_TRACE(withItsGroup ? "with its group" : "itself");
    Field f;
    Group* group = f.display.NewGroup();
    Image* a = f.Grabber("a", 300, 200, group);
    f.At(TouchPhase::Began, 300, 200, 1);
    ASSERT_EQ(f.touches.Holder(1), a);
    if (withItsGroup) {
      group->RemoveSelf();
    } else {
      a->RemoveSelf();
    }
    f.display.Collect();
    EXPECT_EQ(f.touches.Holder(1), nullptr);
    EXPECT_EQ(f.touches.FingerOf(*f.button), -1);
    f.log.clear();
    EXPECT_EQ(f.At(TouchPhase::Moved, 100, 100, 1), Outcome::Consumed);
    EXPECT_EQ(f.log, (std::vector<std::string>{"button:moved 100,100 from 300,200 #1"}));
  }
}
