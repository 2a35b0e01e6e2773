#include "platform/PageDevice.h"

#include <gtest/gtest.h>

#include "main/CommandLine.h"

namespace {
struct PageCase {
  int w, h;
  const char* device;
};

TEST(PageDevice, PicksTheProfileOfTheNearestShapeAndSharpnessForThePage) {
  const PageCase cases[] = {
      {1136, 640, "iphone5"},       // the profiles' own screens give themselves back
      {960, 640, "iphone4"},        //
      {480, 320, "phone"},          //
      {1024, 768, "ipad"},          //
      {2048, 1536, "ipad-retina"},  //
      {640, 1136, "iphone5"},       // a phone held upright plays as the same phone
      {2532, 1170, "iphone5"},      // a phone of today, far wider than any profile
      {2340, 1080, "iphone5"},      //
      {1280, 800, "iphone4"},       // a laptop's page is nearest the 3:2 phone
      {1920, 1080, "iphone5"},      // a full HD window is wide
      {2732, 2048, "ipad-retina"},  // a large tablet
      {1366, 1024, "ipad"},         // short side below the sharper profile
      {720, 450, "phone"},          // a small 3:2 page keeps the low-resolution data
      {0, 0, "ipad"},               // nothing measured yet: any profile, never a crash
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const std::string d = PageDevice::For(c.w, c.h);
    EXPECT_EQ(d, c.device);
    EXPECT_NE(FindDeviceModel(d), nullptr);
  }
}
}  // namespace
