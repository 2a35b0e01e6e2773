#include "platform/PageDevice.h"

#include <algorithm>
#include <cmath>

namespace {
/// The profiles a page can take, widest screen shape last; `sharper` takes over from `name`
/// once the page's short side reaches `sharperFrom` pixels.
struct Shape {
  double aspect;
  const char* name;
  const char* sharper;
  int sharperFrom;
};
constexpr Shape Shapes[] = {
    {1024.0 / 768, "ipad", "ipad-retina", 1152},
    {960.0 / 640, "phone", "iphone4", 480},
    {1136.0 / 640, "iphone5", "iphone5", 0},
};
}  // namespace

std::string PageDevice::For(int pixelW, int pixelH) {
  const int w = std::max(1, std::max(pixelW, pixelH));
  const int h = std::max(1, std::min(pixelW, pixelH));
  const double aspect = static_cast<double>(w) / h;
  const Shape* best = &Shapes[0];
  for (const Shape& s : Shapes) {
    if (std::fabs(std::log(aspect / s.aspect)) < std::fabs(std::log(aspect / best->aspect))) best = &s;
  }
  return h >= best->sharperFrom ? best->sharper : best->name;
}
