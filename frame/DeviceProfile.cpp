/*
 * Works out from the model name and pixel height which scale, content size and image suffixes a
 * device gets. Name matching sets the flags, and RowFor turns them into one row of values.
 * ContentSizeFor hands out the row's size, while DeviceProfile::From takes only the scale and
 * suffixes from it and reads the content size from DeviceInfo.
 */
#include "frame/DeviceProfile.h"

#include <cmath>

#include "platform/DeviceInfo.h"

DeviceChecks DeviceChecks::From(const std::string& model, int pixelHeight) {
  auto has = [&](const char* s) { return model.find(s) != std::string::npos; };
  DeviceChecks c;
  c.Check_iPad = has("iPad");
  c.Check_iPadRetina = c.Check_iPad && pixelHeight > 1024;
  c.Check_iPhone = has("iPhone") || has("iPod");
  c.Check_iPhone5 = c.Check_iPhone && pixelHeight >= 1136;
  // Set after Check_iPhone5 so that the two exclude each other: 1136 and up sets only that one,
  // 960 to 1135 only this one, and less sets neither.
  c.Check_iPhone4 = c.Check_iPhone && pixelHeight >= 960 && !c.Check_iPhone5;
  c.Check_KindleFire = has("Kindle Fire");
  c.Check_GalaxyTablet = has("Galaxy Tab");
  c.Check_NookColor = has("Nook Color");
  return c;
}

namespace {
struct Row {
  double w, h, hdmod;
  const char* hdStr;
  const char* capped;
};

Row RowFor(const DeviceChecks& c) {
  // Retina has to be tested before the plain iPad, since it has Check_iPad set as well.
  if (c.Check_iPadRetina) return {2048, 1536, 4.2, "@4_2", "@2_1"};
  if (c.Check_iPad) return {1024, 768, 2.1, "@2_1", "@2_1"};
  if (c.Check_iPhone5) return {1136, 640, 2.1, "@2_1", "@2_1"};
  if (c.Check_iPhone4) return {960, 640, 2.1, "@2_1", "@2_1"};
  if (c.Check_KindleFire || c.Check_GalaxyTablet || c.Check_NookColor) return {1024, 768, 2.1, "@2_1", "@2_1"};
  return {480, 320, 1, "", ""};
}
}  // namespace

void DeviceProfile::ContentSizeFor(const std::string& model, int pixelHeight, double& w, double& h) {
  const Row r = RowFor(DeviceChecks::From(model, pixelHeight));
  w = r.w;
  h = r.h;
}

DeviceProfile DeviceProfile::From(const DeviceInfo& info) {
  DeviceProfile p;
  p.checks = DeviceChecks::From(info.model, info.pixelHeight);
  p.W = info.contentW;
  p.H = info.contentH;
  p.halfW = p.W / 2;
  p.halfH = p.H / 2;
  // The per-axis scales follow the actual content size and can differ from hdmod: 1136 by 640
  // gives 2.37 and 2, beside an hdmod of 2.1.
  p.hdmodx = p.W / 480;
  p.hdmody = p.H / 320;
  ScreenRect& s = p.screen;
  // The origin comes out of a division by the letterbox scale, so a band of exactly 20 units can
  // arrive as 20.00000000000001; rounding that noise off first keeps floor from adding a unit that
  // is not on the screen.
  const auto band = [](double origin) { return std::round(std::fabs(origin) * 1e6) / 1e6; };
  const double bx = band(info.originX), by = band(info.originY);
  // Both edges round down: a band of 20.5 on a width of 480 gives -21 and 500.
  s.x0 = std::floor(-bx);
  s.x1 = std::floor(p.W + bx);
  s.y0 = std::floor(-by);
  s.y1 = std::floor(p.H + by);
  s.width = s.x1 - s.x0;
  s.height = s.y1 - s.y0;
  s.centerx = (s.x1 + s.x0) * 0.5;
  s.centery = (s.y1 + s.y0) * 0.5;
  const Row r = RowFor(p.checks);
  p.hd = r.hdmod > 1;
  p.hdmod = r.hdmod;
  p.hdStr = r.hdStr;
  p.hdStrForCappedTextures = r.capped;
  return p;
}
