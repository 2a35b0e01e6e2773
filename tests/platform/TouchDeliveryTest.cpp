// The one rule by which touches reach the game: fingers followed from their press, a move or
// release without a press dropped, the display first and the global listener for what it leaves.
#include <gtest/gtest.h>

#include <memory>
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
  std::unique_ptr<Texture> tex = Texture::Solid(40, 40, 0xffffffff);
  TouchDelivery touches;
  std::vector<std::string> log;  // "who:phase x,y from x0,y0 #finger"
  Field() {
    // A 40 × 40 button at (100, 100) that consumes what it gets.
    Image* img = display.NewImage(*tex);
    img->x = 100;
    img->y = 100;
    img->touch = [this](const TouchEvent& ev) { return Log("button", ev), true; };
  }
  bool Log(const std::string& who, const TouchEvent& ev) {
    log.push_back(who + ":" + TouchPhaseName(ev.phase) + " " + std::to_string(static_cast<int>(ev.x)) + "," +
                  std::to_string(static_cast<int>(ev.y)) + " from " + std::to_string(static_cast<int>(ev.xStart)) +
                  "," + std::to_string(static_cast<int>(ev.yStart)) + " #" + std::to_string(ev.id));
    return true;
  }
  Outcome At(TouchPhase phase, double x, double y, int finger = 0) {
    return touches.Deliver(display, phase, x, y, finger, [this](const TouchEvent& ev) { Log("global", ev); });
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

TEST(TouchDelivery, CancelsEveryFingerDownAtItsLastPlace) {
  Field f;
  f.At(TouchPhase::Began, 10, 10, 1);
  f.At(TouchPhase::Began, 20, 20, 5);
  f.At(TouchPhase::Moved, 30, 40, 5);
  f.At(TouchPhase::Began, 50, 50, 7);
  f.At(TouchPhase::Ended, 50, 50, 7);
  const std::vector<ScriptedTouch> cancels = f.touches.CancelsForFingersDown();
  ASSERT_EQ(cancels.size(), 2u);
  EXPECT_EQ(cancels[0].finger, 1);
  EXPECT_EQ(cancels[1].finger, 5);
  EXPECT_EQ(cancels[1].x, 30);
  EXPECT_EQ(cancels[1].y, 40);
  for (const ScriptedTouch& c : cancels) {
    EXPECT_EQ(c.phase, TouchPhase::Cancelled);
    EXPECT_EQ(f.touches.Deliver(f.display, c, nullptr), Outcome::Unconsumed);
  }
  EXPECT_TRUE(f.touches.CancelsForFingersDown().empty());
}
