/*
 * Checks how a device's model name and pixel size are turned into a content size, art scale and
 * visible screen area. Each test walks a table of devices and builds a fresh profile per row, so
 * rows share no state. The last test passes the profile's scale on to a Catalogue and checks the
 * distances that depend on it.
 */
#include "frame/DeviceProfile.h"

#include <gtest/gtest.h>

#include "tests/support/TestGame.h"
#include "frame/Constants.h"
#include "platform/DeviceInfo.h"

namespace {
DeviceProfile ProfileOf(const std::string& model, int screenW, int screenH) {
  return DeviceProfile::From(TestDevice(model, screenW, screenH));
}
}  // namespace

// The rows sit on both sides of each width threshold: an iPad 1025 pixels wide gets 2048 x 1536
// content, while one of 1024 gets 1024 x 768.
TEST(DeviceProfile, EveryDeviceClassGetsItsRow) {
  struct Case {
    const char* model;
    int pixelsW, pixelsH;
    double W, H, hdmod;
    const char* hdStr;
    // The capped suffix stops at "@2_1", so it differs from hdStr only in the 4.2 rows.
    const char* capped;
    // Content size over the 480 x 320 base, per axis. These can differ from hdmod: 2048 x 1536
    // gives about 4.27 and 4.8 beside 4.2.
    double hdmodx, hdmody;
  } cases[] = {
      {"iPad", 2048, 1536, 2048, 1536, 4.2, "@4_2", "@2_1", 2048 / 480.0, 4.8},
      {"iPad", 1025, 768, 2048, 1536, 4.2, "@4_2", "@2_1", 2048 / 480.0, 4.8},  // just above 1024
      {"iPad", 1024, 768, 1024, 768, 2.1, "@2_1", "@2_1", 1024 / 480.0, 2.4},   // exactly 1024
      {"iPhone", 1136, 640, 1136, 640, 2.1, "@2_1", "@2_1", 1136 / 480.0, 2.0},
      {"iPod touch", 1136, 640, 1136, 640, 2.1, "@2_1", "@2_1", 1136 / 480.0, 2.0},
      {"iPhone", 1135, 640, 960, 640, 2.1, "@2_1", "@2_1", 2.0, 2.0},
      {"iPhone", 960, 640, 960, 640, 2.1, "@2_1", "@2_1", 2.0, 2.0},
      {"iPhone", 959, 640, 480, 320, 1, "", "", 1, 1},
      {"Kindle Fire", 1024, 600, 1024, 768, 2.1, "@2_1", "@2_1", 1024 / 480.0, 2.4},
      {"GT-P1000 Galaxy Tab", 1024, 600, 1024, 768, 2.1, "@2_1", "@2_1", 1024 / 480.0, 2.4},
      {"BN Nook Color", 1024, 600, 1024, 768, 2.1, "@2_1", "@2_1", 1024 / 480.0, 2.4},
      {"Android phone", 1920, 1080, 480, 320, 1, "", "", 1, 1},  // no match: base, whatever its pixels
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " " + std::to_string(c.pixelsW));
    const DeviceProfile p = ProfileOf(c.model, c.pixelsW, c.pixelsH);
    EXPECT_EQ(p.W, c.W);
    EXPECT_EQ(p.H, c.H);
    EXPECT_EQ(p.hdmod, c.hdmod);
    EXPECT_EQ(p.hd, c.hdmod > 1);
    EXPECT_EQ(p.hdStr, c.hdStr);
    EXPECT_EQ(p.hdStrForCappedTextures, c.capped);
    EXPECT_DOUBLE_EQ(p.hdmodx, c.hdmodx);
    EXPECT_DOUBLE_EQ(p.hdmody, c.hdmody);
  }
}

TEST(DeviceProfile, ScreenFollowsTheLetterboxBands) {
  struct Case {
    const char* what;
    const char* model;
    int pixelsW, pixelsH;
    // Edges are in content units and rounded down. For 1024 x 768 content on 1024 x 600, the scale
    // is 600 / 768, the visible width 1310.72 and each band 143.36, so -143.36 becomes -144 and
    // 1167.36 becomes 1167.
    double x0, x1, y0, y1;
  } cases[] = {
      {"same aspect", "iPhone", 1136, 640, 0, 1136, 0, 640},
      // 1024 x 768 content on a 1024 x 600 screen: bands left and right.
      {"wider screen", "Kindle Fire", 1024, 600, -144, 1167, 0, 768},
      // 480 x 320 content on a 4:3 screen: bands of exactly 20 units above and below.
      {"taller screen", "Android phone", 1024, 768, 0, 480, -20, 340},
      // 480 x 320 content on a 16:9 screen: bands of 44.44 units left and right.
      {"wide phone", "Android phone", 1920, 1080, -45, 524, 0, 320},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DeviceProfile p = ProfileOf(c.model, c.pixelsW, c.pixelsH);
    EXPECT_EQ(p.screen.x0, c.x0);
    EXPECT_EQ(p.screen.x1, c.x1);
    EXPECT_EQ(p.screen.y0, c.y0);
    EXPECT_EQ(p.screen.y1, c.y1);
    EXPECT_EQ(p.screen.width, c.x1 - c.x0);
    EXPECT_EQ(p.screen.height, c.y1 - c.y0);
    // The centre comes from the rounded edges, so it can be off the content's middle: (-144 +
    // 1167) / 2 is 511.5, not 512.
    EXPECT_EQ(p.screen.centerx, (c.x0 + c.x1) / 2);
    EXPECT_EQ(p.screen.centery, (c.y0 + c.y1) / 2);
  }
}

TEST(DeviceProfile, ScaleDependentConstantsFollowTheProfile) {
  struct Case {
    const char* model;
    int w, h;
    double radius, oilLineDist;
  } cases[] = {{"Android phone", 480, 320, 50, 16}, {"iPhone", 960, 640, 105, 33.6}, {"iPad", 2048, 1536, 210, 67.2}};
  for (const Case& c : cases) {
    const DeviceProfile p = ProfileOf(c.model, c.w, c.h);
    // Distances scale with hdmod, not hdmodx or hdmody: a radius of 50 becomes 50 * 4.2 = 210 on
    // the large iPad.
    const Catalogue cat(p.hdmod);
    EXPECT_DOUBLE_EQ(cat.Item(prop_propaneTank).radius, c.radius) << c.model;
    EXPECT_DOUBLE_EQ(cat.Item(prop_grenade).radius, c.radius) << c.model;
    EXPECT_DOUBLE_EQ(cat.OilLineDist, c.oilLineDist) << c.model;
  }
}
