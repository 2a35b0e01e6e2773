// The shake of heavy landings stays within the reach the area's background is drawn to cover.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frame/Constants.h"
#include "objects/ObjectsTuning.h"
#include "objects/ScreenShake.h"
#include "tests/objects/ObjectsField.h"

namespace {

TEST(ScreenShake, NoRunOfKicksCarriesThePlayingLayersFartherThanTheShakesReach) {
  // Heavy landings in every order and at every moment of a shake under way (a grenade going off
  // while a tank's wobble dies away, and so on): the layers never move farther than ShakeReach.
  for (const DeviceInfo& device : {TestDevice("iPhone", 480, 320), TestDevice("iPad", 2048, 1536)}) {
    ObjectsField f(device);
    Game& g = f.g;
    const double reach = ShakeReach * g.profile.hdmod;
    double farthest = 0;
    const double kicks[] = {ShakePropaneTank, ShakeGrenade, ShakeAnvil, ShakeBowlingBall};
    for (const double first : kicks) {
      for (const double second : kicks) {
        for (int gap = 0; gap <= ShakeFrames; ++gap) {
          ShakeScreen(g, first);
          f.Run(gap);
          ShakeScreen(g, second);
          for (int frame = 0; frame <= ShakeFrames; ++frame) {
            f.Run(1);
            for (const Group* layer : {g.layerBG, g.layerCars, g.layerTop})
              farthest = std::max({farthest, std::fabs(layer->x), std::fabs(layer->y)});
          }
          ASSERT_EQ(CurrentShake(g), nullptr);  // each run of kicks dies out before the next
        }
      }
    }
    EXPECT_LE(farthest, reach);
    EXPECT_GT(farthest, 0.5 * reach);  // and the strongest do shake
  }
}

}  // namespace
